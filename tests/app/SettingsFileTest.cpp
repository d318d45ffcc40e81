/*
 * Checks that AppSettings reads and writes its settings file as a fixed binary layout. The layout
 * is a length-prefixed tag, nine little-endian 32-bit fields, one length-prefixed note per string,
 * then the instrument and tuning names. defaultFileBytes builds the expected file byte by byte;
 * tests compare it with toBytes, write damaged copies of it for loadSettings to reject, or save
 * and reload through setSettingsFilename. Messages meant for the user land in the shared capturing
 * sink, which each test clears before the call it checks. Further tests cover saves refused by
 * folders, FIFOs, device links and read-only files, the default path, and the mapping from
 * position index to starting fret.
 */
#include <cstdint>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "music/Instrument.h"
#include "platform/FileIO.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ReadCounters.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Watchdog.h"

using quarvel::test::capturedMessages;

namespace {

// The text loadSettings reports when it falls back to the defaults, for a missing file as well as
// a malformed one.
const char* const kInvalidMessage = "Invalid settings.qvs file. Loading default settings...";

// Layout: 7 bytes of tag, nine 4-byte fields, 5 bytes per string, then each name as a 4-byte
// length and its bytes. With the default names that is 7 + 36 + 30 + 22 + 28 = 123 bytes, so the
// fields end at offset 43, the instrument name's length sits at 73 and the tuning's at 95; these
// are the offsets the other tests patch.
std::vector<std::uint8_t> defaultFileBytes(const std::string& name = "Guitar (6 strings)",
                                           const std::string& tuning = "Standard tuning - EADGBE") {
    // A tag length of 3 followed by the three tag bytes.
    std::vector<std::uint8_t> b = {3, 0, 0, 0, 'Q', 'V', 'S'};
    auto i32 = [&](std::int32_t v) {
        // Least significant byte first, taken from the two's complement bit pattern.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
    };
    // In order: initial position index, convert impossible notes, impossible threshold, transpose
    // to new tab, open MIDI in new tab, the warning flag, reserved, string count and fret count,
    // the same values expectDefaults checks.
    for (int v : {0, 1, 20, 0, 0, 0, 0, 6, 22}) i32(v);
    // Each open-string note is stored as a string of length 1 whose one byte is the note; read
    // back these are the pitches expectDefaults lists.
    for (int note : {0x28, 0x2D, 0x32, 0x37, 0x3B, 0x40}) {
        i32(1);
        b.push_back(static_cast<std::uint8_t>(note));
    }
    auto str = [&](const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    };
    str(name);
    str(tuning);
    return b;
}

wxString tempSettingsPath() {
    return wxFileName(wxString::FromUTF8(quarvel::test::makeTempDir()), "settings.qvs").GetFullPath();
}

// ASSERT_EQ on the string count stops the test before the tuning loop reads strings that may not
// exist.
void expectDefaults(const AppSettings& s) {
    EXPECT_EQ(s.getInitialPositionIndex(), 0);
    EXPECT_EQ(s.getConvertImpossibleNotes(), 1);
    EXPECT_EQ(s.getImpossibleThreshold(), 20);
    EXPECT_EQ(s.getTransposeToNewTab(), 0);
    EXPECT_EQ(s.getOpenMIDIInNewTab(), 0);
    EXPECT_FALSE(s.getDontShowPTBWarningAgain());
    EXPECT_EQ(s.getReserved(), 0);
    const Instrument* guitar = s.getDefaultInstrument();
    ASSERT_EQ(guitar->getNumStrings(), 6);
    EXPECT_EQ(guitar->getNumFrets(), 22);
    const int open[6] = {40, 45, 50, 55, 59, 64};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(guitar->getIndividualTuning(i), open[i]);
    EXPECT_EQ(s.getDefaultInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(s.getDefaultInstrumentTuning(), "Standard tuning - EADGBE");
}

} // namespace

// Pins the whole default layout: a newly constructed AppSettings serialises to exactly the bytes
// defaultFileBytes builds.
TEST(SettingsFile, DefaultsAreWrittenAsThe123ByteFile) {
    AppSettings settings;
    EXPECT_EQ(settings.toBytes(), defaultFileBytes());
    EXPECT_EQ(defaultFileBytes().size(), 123u);
}

TEST(SettingsFile, FirstRunWithoutFileShowsTheMessageAndSavesTheDefaultFile) {
    capturedMessages().clear();
    AppSettings settings;
    settings.setSettingsFilename(wxFileName(wxString::FromUTF8(quarvel::test::makeTempDir()), "settings.qvs")
                                     .GetFullPath());
    // A folder that does not exist yet is made when the file is written.
    wxFileName nested(settings.getSettingsFilename());
    nested.AppendDir("quarvel");
    settings.setSettingsFilename(nested.GetFullPath());
    // Set before loading so that expectDefaults below shows loadSettings put back the default 0
    // when there is no file.
    settings.setInitialPositionIndex(3);
    settings.loadSettings();
    // A missing file is handled like an invalid one: exactly one message, with the error caption.
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], kInvalidMessage);
    EXPECT_EQ(capturedMessages().messages()[0].caption, "Error");
    expectDefaults(settings);

    // Saving afterwards has to create the missing quarvel folder and writes the 123-byte default
    // file.
    ASSERT_TRUE(settings.saveSettings());
    std::vector<std::uint8_t> written;
    ASSERT_TRUE(quarvel::readWholeFile(settings.getSettingsFilename(), written));
    EXPECT_EQ(written, defaultFileBytes());
}

TEST(SettingsFile, RoundTripKeepsEveryFieldInstrumentAndName) {
    const wxString path = tempSettingsPath();
    struct Case {
        int strings;
        int frets;
        int firstNote;
    };
    // Edge cases: 7 strings and 24 frets; one string and zero frets; 12 strings and 36 frets, the
    // most the loader accepts, as 37 is refused below; open notes starting at 128 and at 250.
    for (const Case c : {Case{7, 24, 1}, Case{1, 0, 127}, Case{12, 36, 128}, Case{4, 19, 250}}) {
        AppSettings out;
        out.setSettingsFilename(path);
        out.setInitialPositionIndex(7);
        out.setConvertImpossibleNotes(0);
        // 16384 needs more than one byte, so a field kept in fewer bytes would lose it.
        out.setImpossibleThreshold(16384);
        out.setTransposeToNewTab(1);
        out.setOpenMIDIInNewTab(1);
        out.setDontShowPTBWarningAgain(true);
        Guitar instrument(c.strings, c.frets);
        // Tunings pass through char, so notes above 127 check that they read back as 128 to 253
        // and not as negative values.
        for (int i = 0; i < c.strings; ++i) instrument.setIndividualTuning(i, static_cast<char>((c.firstNote + i) % 256));
        out.setDefaultInstrument(&instrument);
        // A name with non-ASCII characters, to show a well-formed UTF-8 name round-trips
        // unchanged.
        out.setDefaultInstrumentName(wxString::FromUTF8("Lute (\xC3\xA9t\xC3\xA9)"));
        out.setDefaultInstrumentTuning("Custom");
        ASSERT_TRUE(out.saveSettings());

        capturedMessages().clear();
        AppSettings in;
        in.setSettingsFilename(path);
        in.loadSettings();
        // A well-formed file must load without any message.
        EXPECT_TRUE(capturedMessages().texts().empty());
        EXPECT_EQ(in.getInitialPositionIndex(), 7);
        EXPECT_EQ(in.getConvertImpossibleNotes(), 0);
        EXPECT_EQ(in.getImpossibleThreshold(), 16384);
        EXPECT_EQ(in.getTransposeToNewTab(), 1);
        EXPECT_EQ(in.getOpenMIDIInNewTab(), 1);
        EXPECT_TRUE(in.getDontShowPTBWarningAgain());
        ASSERT_EQ(in.getDefaultInstrument()->getNumStrings(), c.strings);
        EXPECT_EQ(in.getDefaultInstrument()->getNumFrets(), c.frets);
        for (int i = 0; i < c.strings; ++i)
            EXPECT_EQ(in.getDefaultInstrument()->getIndividualTuning(i), (c.firstNote + i) % 256) << "string " << i;
        EXPECT_EQ(in.getDefaultInstrumentName(), wxString::FromUTF8("Lute (\xC3\xA9t\xC3\xA9)"));
        EXPECT_EQ(in.getDefaultInstrumentTuning(), "Custom");
    }
}

// Names whose bytes are not well-formed UTF-8 read as Latin-1, whole, and are saved so.
TEST(SettingsFile, NamesThatAreNotWellFormedUtf8AreLatin1) {
    // Written into an otherwise default file, so only the decoding of the names differs from the
    // defaults.
    const std::string name = "Lute \xF4\x90\x80\x80", tuning = "Drop \xED\xA0\x80 \xC0\x80";
    const wxString path = tempSettingsPath();
    ASSERT_TRUE(quarvel::writeFileAtomically(path, defaultFileBytes(name, tuning)));
    capturedMessages().clear();
    AppSettings in;
    in.setSettingsFilename(path);
    in.loadSettings();
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(in.getDefaultInstrumentName(), wxString(name.data(), wxConvISO8859_1, name.size()));
    EXPECT_EQ(in.getDefaultInstrumentTuning(), wxString(tuning.data(), wxConvISO8859_1, tuning.size()));

    // Saving and loading again must give the same text, so the Latin-1 reading is written in a
    // form the next load reads back identically.
    ASSERT_TRUE(in.saveSettings());
    AppSettings again;
    again.setSettingsFilename(path);
    again.loadSettings();
    EXPECT_EQ(again.getDefaultInstrumentName(), in.getDefaultInstrumentName());
    EXPECT_EQ(again.getDefaultInstrumentTuning(), in.getDefaultInstrumentTuning());
}

// A name holds at most 4096 bytes in the file. Read as Latin-1 it can grow past that when
// written as UTF-8, and one set by the program can be longer still: either is cut between
// characters, so that the next start reads what this one wrote.
TEST(SettingsFile, LongNamesAreCutSoThatTheWrittenFileReadsAgain) {
    const std::size_t limit = 4096;
    const auto latin1 = [](const std::string& bytes) { return wxString(bytes.data(), wxConvISO8859_1, bytes.size()); };
    // The expected reads show that 2048 of these characters fill the 4096-byte limit once written,
    // two bytes each, so names of 2049 or 4096 of them are cut to 2048.
    const std::string half(limit / 2, '\xE9'), full(limit, '\xE9');
    std::string euros;
    while (euros.size() + 3 <= limit) euros += "\xE2\x82\xAC";
    // 1365 three-byte characters make 4095 bytes; one ASCII letter brings the name to exactly 4096
    // well-formed bytes, which must be kept whole.
    euros.resize(limit, 'e');
    struct Case {
        const char* name;
        std::string inFile;  // or, when empty, set by the program
        wxString set, read;
    };
    // In the mixed case one ASCII byte plus 2047 two-byte characters make 4095 bytes, and one more
    // character would need 4097, so 2048 characters remain. The last case sets 4097 characters
    // directly and expects the same cut.
    const Case cases[] = {
        {"Latin-1, half the limit", half, {}, latin1(half)},
        {"Latin-1, one byte over half", half + '\xE9', {}, latin1(half)},
        {"Latin-1, the whole limit", full, {}, latin1(half)},
        {"ASCII and Latin-1", "a" + full.substr(1), {}, latin1("a" + half.substr(1))},
        {"UTF-8 at the limit", euros, {}, wxString::FromUTF8(euros.data(), euros.size())},
        {"set by the program", "", latin1(full) + "x", latin1(half)},
    };
    const wxString path = tempSettingsPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings first;
        first.setSettingsFilename(path);
        if (c.inFile.empty()) {
            first.setDefaultInstrumentName(c.set);
            first.setDefaultInstrumentTuning(c.set);
        } else {
            ASSERT_TRUE(quarvel::writeFileAtomically(path, defaultFileBytes(c.inFile, c.inFile)));
            first.loadSettings();
            // The cut is already in place right after loading, before any save.
            EXPECT_TRUE(first.getDefaultInstrumentName() == c.read);
        }
        // A changed field outside the names shows the reload below read the saved file; a rejected
        // file would give 0 here.
        first.setInitialPositionIndex(3);
        ASSERT_TRUE(first.saveSettings());

        capturedMessages().clear();
        AppSettings next;
        next.setSettingsFilename(path);
        next.loadSettings();
        // A message here would mean the cut left a file that the next load rejects.
        EXPECT_TRUE(capturedMessages().texts().empty()) << capturedMessages().texts()[0];
        EXPECT_EQ(next.getInitialPositionIndex(), 3);
        EXPECT_TRUE(next.getDefaultInstrumentName() == c.read) << next.getDefaultInstrumentName().length();
        EXPECT_TRUE(next.getDefaultInstrumentTuning() == c.read) << next.getDefaultInstrumentTuning().length();
    }
}

TEST(SettingsFile, SevenStringGuitarAndWarningFlagLandInTheirFields) {
    AppSettings settings;
    Guitar seven(7, 24);
    for (int i = 0; i < 7; ++i) seven.setIndividualTuning(i, static_cast<char>(35 + 5 * i));
    settings.setDefaultInstrument(&seven);
    settings.setDontShowPTBWarningAgain(true);
    const auto bytes = settings.toBytes();
    // Rebuilds a little-endian 32-bit value; the top byte is widened to unsigned before its shift
    // so that a set top bit is not shifted into the sign of int.
    auto intAt = [&](std::size_t offset) {
        return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                         static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
    };
    // The flag is the sixth 4-byte field, at 7 + 5 × 4 = 27; the string count follows at 35 and
    // the fret count at 39.
    EXPECT_EQ(intAt(7 + 5 * 4), 1);  // field 7
    EXPECT_EQ(intAt(7 + 7 * 4), 7);  // strings
    EXPECT_EQ(intAt(7 + 8 * 4), 24); // frets
    for (int i = 0; i < 7; ++i) {
        // Each string takes 5 bytes from offset 43: a length of 1, then the note at 47 + 5i; seven
        // strings end at offset 78.
        EXPECT_EQ(intAt(43 + 5 * i), 1);
        EXPECT_EQ(bytes[47 + 5 * i], 35 + 5 * i);
    }
}

TEST(SettingsFile, OpenNoteZeroIsAnEmptyStringAndHighNotesTakeTwoBytes) {
    AppSettings settings;
    Guitar two(2, 10);
    two.setIndividualTuning(0, 0);
    two.setIndividualTuning(1, static_cast<char>(200));
    settings.setDefaultInstrument(&two);
    const auto bytes = settings.toBytes();
    // A zero-length string for note 0, then length 2 and two bytes for note 200, so entries per
    // string are not a fixed 5 bytes.
    const std::vector<std::uint8_t> strings(bytes.begin() + 43, bytes.begin() + 53);
    EXPECT_EQ(strings, (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0x88}));
    AppSettings back;
    // fromBytes reads the buffer directly and has to turn both forms back into 0 and 200.
    ASSERT_TRUE(back.fromBytes(bytes));
    EXPECT_EQ(back.getDefaultInstrument()->getIndividualTuning(0), 0);
    EXPECT_EQ(back.getDefaultInstrument()->getIndividualTuning(1), 200);
}

TEST(SettingsFile, ForeignTruncatedAndNonsenseFilesGiveTheDefaultsAndTheMessage) {
    const auto good = defaultFileBytes();
    std::vector<std::vector<std::uint8_t>> bad;
    // Prefixes of 0 to 122 bytes must all be refused, so no field may be read past the end of the
    // data.
    for (std::size_t n = 0; n < good.size(); ++n) bad.emplace_back(good.begin(), good.begin() + n); // every truncation
    auto withInt = [&](std::size_t offset, std::uint32_t v) {
        auto b = good;
        for (int k = 0; k < 4; ++k) b[offset + k] = static_cast<std::uint8_t>(v >> (8 * k));
        return b;
    };
    bad.push_back(withInt(0, 0xFFFFFFFFu));  // magic length absurd
    bad.push_back(withInt(0, 0x7FFFFFFFu));
    bad.push_back(withInt(35, 0));           // no strings
    bad.push_back(withInt(35, 0xFFFFFFFFu)); // negative string count
    bad.push_back(withInt(35, 0x7FFFFFFFu)); // huge string count
    bad.push_back(withInt(35, 7));           // more strings than the file holds
    bad.push_back(withInt(39, 0xFFFFFFF6u)); // negative frets
    bad.push_back(withInt(39, 37));          // more frets than any instrument has
    bad.push_back(withInt(39, 0x7FFFFFFFu)); // frets that would overflow the search's gene codes
    bad.push_back(withInt(43, 0xFFFFFFFFu)); // absurd string length
    bad.push_back(withInt(73, 0x10000000u)); // name longer than the file
    bad.push_back(withInt(95, 0xFFFFFFF0u)); // tuning name length absurd
    {
        // Same length and layout with a different tag, so the tag bytes themselves are checked and
        // not only their length.
        auto foreign = good;
        foreign[4] = 'Q';
        foreign[6] = 'L';
        foreign[5] = 'V';
        bad.push_back(foreign); // "QVL"
    }
    // Without its length prefix the file starts with the tag bytes, which are then read as the
    // length.
    bad.push_back(std::vector<std::uint8_t>(good.begin() + 4, good.end()));

    const wxString path = tempSettingsPath();
    for (std::size_t i = 0; i < bad.size(); ++i) {
        ASSERT_TRUE(quarvel::writeFileAtomically(path, bad[i]));
        AppSettings settings;
        settings.setSettingsFilename(path);
        // Values other than the defaults are set first, so expectDefaults shows a refused file
        // resets every field.
        settings.setInitialPositionIndex(2);
        settings.setImpossibleThreshold(99);
        capturedMessages().clear();
        settings.loadSettings();
        ASSERT_EQ(capturedMessages().texts().size(), 1u) << "case " << i;
        EXPECT_EQ(capturedMessages().texts()[0], kInvalidMessage) << "case " << i;
        expectDefaults(settings);
    }
}

TEST(SettingsFile, InitialPositionMapsTheIndexToAStartingFret) {
    AppSettings settings;
    // Indexes 0 to 3 name fixed starting frets. Any other index, such as 7 or -1, gives a fret
    // from 0 to 15 that changes between calls, which 200 calls are expected to show.
    const int frets[4] = {12, 0, 8, 16};
    for (int index = 0; index < 4; ++index) {
        settings.setInitialPositionIndex(index);
        EXPECT_EQ(settings.getInitialPosition(), frets[index]);
    }
    for (int index : {7, -1}) {
        settings.setInitialPositionIndex(index);
        bool varied = false;
        const int first = settings.getInitialPosition();
        for (int k = 0; k < 200; ++k) {
            const int fret = settings.getInitialPosition();
            EXPECT_GE(fret, 0);
            EXPECT_LE(fret, 15);
            varied = varied || fret != first;
        }
        EXPECT_TRUE(varied);
    }
}

TEST(SettingsFile, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const wxString dir = wxString::FromUTF8(quarvel::test::makeTempDir());
    AppSettings settings;
    // A folder where the file should be cannot be replaced by a file.
    const wxString path = wxFileName(dir, "settings.qvs").GetFullPath();
    ASSERT_TRUE(wxFileName::Mkdir(path));
    settings.setSettingsFilename(path);
    capturedMessages().clear();
    // The save fails, is reported once, and the folder stays in place.
    EXPECT_FALSE(settings.saveSettings());
    EXPECT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_TRUE(wxFileName::DirExists(path));
}

namespace {
// Counts what goes to the toolkit's log, which the program would show in a box of its own.
class CountingLog : public wxLog {
public:
    // Number of records sent to this log target.
    int count = 0;

protected:
    // Every record, whatever its level, only raises the count.
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++count; }
};
} // namespace

TEST(SettingsFile, AConfigFolderThatCannotBeMadeGivesOneMessage) {
    // A file stands where the program's folder would go.
    const std::string dir = quarvel::test::makeTempDir();
    std::ofstream(dir + "/config") << "x";
    AppSettings settings;
    settings.setSettingsFilename(wxString::FromUTF8(dir + "/config/quarvel/settings.qvs"));
    CountingLog log;
    // Installs the counter as the active target and keeps the old one to put back.
    wxLog* previous = wxLog::SetActiveTarget(&log);
    capturedMessages().clear();
    EXPECT_FALSE(settings.saveSettings());
    // Flushing before restoring lets any buffered record reach the counter.
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(capturedMessages().texts().size(), 1u);
    // The failure reaches the user once, through the message sink only, and never as a toolkit log
    // record.
    EXPECT_EQ(log.count, 0);
}

TEST(SettingsFile, AFifoOrDeviceInPlaceOfTheFileGivesTheDefaults) {
    const std::string dir = quarvel::test::makeTempDir();
    const std::string fifo = dir + "/settings.qvs";
    // In POSIX, opening a FIFO that has no writer blocks, and /dev/zero never ends, so
    // loadSettings has to refuse both without reading their contents.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir + "/linked.qvs";
    ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
    for (const std::string& path : {fifo, link}) {
        SCOPED_TRACE(path);
        AppSettings settings;
        settings.setSettingsFilename(wxString::FromUTF8(path));
        settings.setInitialPositionIndex(2);
        capturedMessages().clear();
        const quarvel::test::ReadCounters before = quarvel::test::ReadCounters::now();
        // Without working counters the check on bytes read below would prove nothing.
        ASSERT_TRUE(before.known());
        {
            quarvel::test::Watchdog watchdog("loading settings from a FIFO or a device");
            settings.loadSettings();
        }
        // Close to nothing may be read, since /dev/zero yields as many bytes as the reader asks
        // for.
        EXPECT_LT(quarvel::test::ReadCounters::now().since(before).bytes, quarvel::test::kNothingRead);
        EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{kInvalidMessage});
        expectDefaults(settings);
    }

    // Saving does not write over them either: it says so, and the FIFO and the link stay.
    for (const std::string& path : {fifo, link}) {
        SCOPED_TRACE(path);
        AppSettings settings;
        settings.setSettingsFilename(wxString::FromUTF8(path));
        capturedMessages().clear();
        EXPECT_FALSE(settings.saveSettings());
        EXPECT_EQ(capturedMessages().texts(),
                  std::vector<wxString>{"The settings could not be saved to " + wxString::FromUTF8(path) + "."});
    }
    struct stat info {};
    // lstat examines the link itself, so this checks it is still a link and was not replaced by a
    // regular file.
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(SettingsFile, AReadOnlyFileIsKeptAndTheFailureShown) {
    const wxString path = tempSettingsPath();
    ASSERT_TRUE(quarvel::writeFileAtomically(path, defaultFileBytes()));
    // Read-only for owner, group and others.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    AppSettings settings;
    settings.setSettingsFilename(path);
    settings.setInitialPositionIndex(3);
    capturedMessages().clear();
    EXPECT_FALSE(settings.saveSettings());
    EXPECT_EQ(capturedMessages().texts().size(), 1u);
    std::vector<std::uint8_t> kept;
    ASSERT_TRUE(quarvel::readWholeFile(path, kept));
    // Both the contents and the 0444 mode have to remain as they were.
    EXPECT_EQ(kept, defaultFileBytes());
    struct stat info {};
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
}

TEST(SettingsFile, DefaultPathIsInThePerUserConfigFolder) {
    // Clears any override so that the default location is computed.
    quarvel::resetAppPaths();
    const wxFileName path(quarvel::defaultSettingsFile());
    EXPECT_EQ(path.GetFullName(), "settings.qvs");
    EXPECT_EQ(path.GetDirs().Last(), "quarvel");
    // Overrides the settings file and the data folder: a new AppSettings takes its filename from
    // here, and companionFile joins names to the data folder.
    quarvel::setAppPaths({"/somewhere/else.qvs", "/data"});
    EXPECT_EQ(AppSettings().getSettingsFilename(), "/somewhere/else.qvs");
    EXPECT_EQ(quarvel::companionFile("splash.png"), "/data/splash.png");
    // Restores the defaults so later tests do not inherit the override.
    quarvel::resetAppPaths();
}
