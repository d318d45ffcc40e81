/*
 * Tests the .qvl tab file reader and writer by comparing the program's saved bytes with a file
 * that RawFile assembles on its own, field by field, and by loading such hand-built files into
 * TablatureDocument. RawFile's defaults describe the same small tab that smallTab builds through
 * the document's own calls, so a test changes one RawFile field and watches how loading, saving or
 * encoding reacts. Refusals go through corruptCases and expectRefused, which load into an occupied
 * tab and require exactly one error and unchanged content. Messages land in the shared
 * capturedMessages sink, so each test clears it just before the call whose messages it inspects.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <csignal>
#include <tuple>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "music/Instrument.h"
#include "platform/FileIO.h"
#include "platform/FileSizeSignal.h"
#include "tabview/QvlFile.h"
#include "tabview/TablatureDocument.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ReadCounters.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Watchdog.h"
#include "tests/tabview/TabFixtures.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using quarvel::test::capturedMessages;

namespace {

// ---------------------------------------------------------------------------------------
// A .qvl file put together field by field, independently of the program's writer.

using Ext80 = std::array<std::uint8_t, 10>;
// Each constant is the ten bytes a note length or tempo field takes in the file; `ext` copies them
// unchanged, so the tests fix the exact encoding without converting anything themselves.
constexpr Ext80 kQuarterLength = {0x3F, 0xFD, 0x80, 0, 0, 0, 0, 0, 0, 0};
constexpr Ext80 kHalf = {0x3F, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0};
constexpr Ext80 k120 = {0x40, 0x05, 0xF0, 0, 0, 0, 0, 0, 0, 0};
constexpr Ext80 k90 = {0x40, 0x05, 0xB4, 0, 0, 0, 0, 0, 0, 0};
constexpr Ext80 kInfinity = {0x7F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0};
constexpr Ext80 kNaN = {0x7F, 0xFF, 0xC0, 0, 0, 0, 0, 0, 0, 0};
constexpr Ext80 kHuge = {0x47, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0};  // 2^16384: no float holds it

// One note record in the order the file holds its fields; the defaults form a valid note on string
// 0, fret 3, from tick 0 to 480 with velocity 100, the note smallTab adds.
struct RawNote {
    std::int32_t converted = 0, impossible = 0, rest = 0;
    Ext80 length = kQuarterLength;
    std::int32_t fret = 3, string = 0, start = 0, end = 480;
    std::uint32_t velocity = 100;
};
struct RawTempo {
    Ext80 bpm = k120;
    std::int32_t tick = 0;
};
// Denominator comes before numerator because the file stores them in that order, so {4, 3, 0} is
// 3/4 at tick 0.
struct RawSignature {
    std::int32_t denominator = 4, numerator = 3, tick = 0;
};

// The optional counts and lengths replace the values bytes() would derive from the vectors and
// strings. This lets a test write a count that disagrees with the data after it, e.g. columnCount
// = 2 with only one column following.
struct RawFile {
    std::string magic = "QVL";
    // `zero` is written between the magic and the version; the transposition test shows it carries
    // the transposition still to apply, with 0 being what older files hold.
    std::int32_t zero = 0, version = 9;
    std::string title = "T", track = "Tr";
    std::vector<std::vector<RawNote>> columns = {{RawNote()}};
    std::optional<std::int32_t> columnCount, firstNoteCount, tempoCount, signatureCount;
    std::vector<RawTempo> tempos = {RawTempo()};
    std::vector<RawSignature> signatures = {RawSignature()};
    std::string lyrics;
    std::int32_t timeDivision = 480, globalScore = -1, tablatureScore = -1;
    std::string filename = "a.mid", instrument = "Guitar (6 strings)",
                tuning = "Standard tuning - EADGBE";
    std::int32_t trackNum = 2, transposition = 0, timeDivision2 = 480;
    std::optional<std::int32_t> stringCount;
    std::optional<std::uint32_t> titleLength, lastStringLength;
    std::int32_t frets = 22;
    // One single-byte string per string, lowest first; stringCount defaults to their number, which
    // is six here.
    std::vector<std::string> openNotes = {"\x28", "\x2D", "\x32", "\x37", "\x3B", "\x40"};

    // Emits every field in file order. Each int is four little-endian bytes, so 480 becomes E0 01
    // 00 00 and -1 becomes FF FF FF FF.
    Bytes bytes() const {
        Bytes out;
        auto i32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        // A string is its byte count followed by its raw bytes, with no terminator. A supplied
        // length replaces the count but not the bytes, which is how a count that runs past the end
        // of the file is produced.
        auto str = [&](const std::string& s, std::optional<std::uint32_t> length = std::nullopt) {
            i32(length.value_or(static_cast<std::uint32_t>(s.size())));
            out.insert(out.end(), s.begin(), s.end());
        };
        auto ext = [&](const Ext80& e) { out.insert(out.end(), e.begin(), e.end()); };
        str(magic);
        i32(zero);
        i32(version);
        str(title, titleLength);
        str(track);
        i32(columnCount.value_or(static_cast<std::int32_t>(columns.size())));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Only the first column's note count can be overridden; every later column writes its
            // true size.
            i32(c == 0 && firstNoteCount ? *firstNoteCount
                                         : static_cast<std::int32_t>(columns[c].size()));
            for (const RawNote& n : columns[c]) {
                i32(n.converted);
                i32(n.impossible);
                i32(n.rest);
                ext(n.length);
                i32(n.fret);
                i32(n.string);
                i32(n.start);
                i32(n.end);
                i32(n.velocity);
            }
        }
        i32(tempoCount.value_or(static_cast<std::int32_t>(tempos.size())));
        for (const RawTempo& t : tempos) {
            ext(t.bpm);
            i32(t.tick);
        }
        i32(signatureCount.value_or(static_cast<std::int32_t>(signatures.size())));
        for (const RawSignature& s : signatures) {
            i32(s.denominator);
            i32(s.numerator);
            i32(s.tick);
        }
        str(lyrics);
        i32(timeDivision);
        i32(globalScore);
        i32(tablatureScore);
        str(filename);
        str(instrument);
        str(tuning);
        i32(trackNum);
        i32(transposition);
        i32(timeDivision2);
        i32(stringCount.value_or(static_cast<std::int32_t>(openNotes.size())));
        i32(frets);
        for (std::size_t i = 0; i < openNotes.size(); ++i)
            str(openNotes[i], i + 1 == openNotes.size() ? lastStringLength : std::nullopt);
        return out;
    }
};

// The small tab that RawFile() describes, built through the program's own calls.
std::unique_ptr<TablatureDocument> smallTab() {
    // Must agree field by field with RawFile(), because SavedBytesMatchTheFieldList compares the
    // two byte for byte. The addNote arguments are string, fret, length, converted, velocity,
    // start tick, end tick and impossible, matching RawNote's defaults.
    auto doc = std::make_unique<TablatureDocument>();
    doc->setTitle("T");
    doc->setTrackName("Tr");
    doc->addNote(0, 3, 0.25f, false, 100, 0, 480, false);
    const Tempo tempo = {120.0f, 0};
    const TimeSignature signature = {3, 4, 0};
    // The map setters take an entry count and a pointer to that many entries.
    doc->setTempoMap(1, &tempo);
    doc->setTimeSigMap(1, &signature);
    doc->setTimeDivision(480);
    doc->getContext()->setFilename("a.mid");
    doc->getContext()->setTrackNum(2);
    return doc;
}

// Encodes in memory without touching a file. A failed encode becomes a test failure, but the
// buffer is still returned, so a caller comparing bytes fails as well.
Bytes encoded(const TablatureDocument& doc) {
    Bytes out;
    EXPECT_TRUE(quarvel::QvlFile::encode(doc, out));
    return out;
}

// Writes through the program's atomic writer into a folder from makeTempDir and returns the full
// path; a failed write is recorded as a test failure.
std::string writeTemp(const Bytes& bytes, const std::string& name = "tab.qvl") {
    const std::string path = quarvel::test::makeTempDir() + "/" + name;
    EXPECT_TRUE(quarvel::writeFileAtomically(path, bytes));
    return path;
}

Bytes readBack(const std::string& path) {
    Bytes bytes;
    EXPECT_TRUE(quarvel::readWholeFile(path, bytes));
    return bytes;
}

// ---------------------------------------------------------------------------------------

TEST(QvlFile, SavedBytesMatchTheFieldList) {
    // The reference bytes come only from RawFile's defaults, never from the program's writer.
    const Bytes expected = RawFile().bytes();
    // The header as the file format fixes it.
    const Bytes header = {3, 0, 0, 0, 'Q', 'V', 'L', 0, 0, 0, 0, 9, 0, 0, 0};
    // Checked first so that std::equal cannot read past the end of `expected`.
    ASSERT_GE(expected.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), expected.begin()));

    auto doc = smallTab();
    const std::string path = quarvel::test::makeTempDir() + "/small.qvl";
    // Cleared right before the save, so only the save's own messages are counted.
    capturedMessages().clear();
    ASSERT_TRUE(doc->saveToFile(path));
    EXPECT_TRUE(capturedMessages().messages().empty());
    EXPECT_EQ(readBack(path), expected);

    // The six open notes are one-byte strings at the very end, lowest string first.
    const Bytes tail(expected.end() - 30, expected.end());
    const Bytes strings = {1, 0, 0, 0, 40, 1, 0, 0, 0, 45, 1, 0, 0, 0, 50,
                           1, 0, 0, 0, 55, 1, 0, 0, 0, 59, 1, 0, 0, 0, 64};
    EXPECT_EQ(tail, strings);
}

// With no columns and both maps set to count 0 with a null pointer, the writer must emit zero
// counts and no entries. After loading, the counts read zero, yet each map still yields a default
// entry at index 0 (120 bpm, numerator 4), so the counts leave that default entry out.
TEST(QvlFile, MapsWithOnlyTheirDefaultEntryAreWrittenWithCountZero) {
    RawFile raw;
    raw.tempos.clear();
    raw.signatures.clear();
    raw.columns.clear();
    auto doc = smallTab();
    doc->clearCanvas();
    doc->setTempoMap(0, nullptr);
    doc->setTimeSigMap(0, nullptr);
    EXPECT_EQ(encoded(*doc), raw.bytes());

    auto loaded = std::make_unique<TablatureDocument>();
    ASSERT_TRUE(loaded->loadFromFile(writeTemp(raw.bytes())));
    EXPECT_EQ(loaded->getNumEntities(), 0);
    EXPECT_EQ(loaded->getNumTempoChanges(), 0);
    EXPECT_EQ(loaded->getNumTimeSigChanges(), 0);
    ASSERT_NE(loaded->getTempoMap(), nullptr);
    EXPECT_FLOAT_EQ(loaded->getTempoMap()[0].bpm, 120.0f);
    ASSERT_NE(loaded->getTimeSigMap(), nullptr);
    EXPECT_EQ(loaded->getTimeSigMap()[0].numerator, 4);
}

TEST(QvlFile, MapsSavedOutOfTickOrderLoadInTickOrder) {
    // As a reader that kept each track's events in reading order saved them: 4/4, 3/4 from
    // the third bar, 4/4 again at tick 0 from a second track; tempos likewise.
    RawFile raw;
    // The file holds 4/4 at 0, 3/4 at 3840, a second 4/4 at 0 and 6/8 at 1920. The load must sort
    // these by tick and keep a single 4/4 at tick 0, which leaves three entries.
    raw.signatures = {{4, 4, 0}, {4, 3, 3840}, {4, 4, 0}, {8, 6, 1920}};
    raw.tempos = {{k120, 960}, {k90, 0}};
    auto doc = std::make_unique<TablatureDocument>();
    ASSERT_TRUE(doc->loadFromFile(writeTemp(raw.bytes())));
    ASSERT_EQ(doc->getNumTimeSigChanges(), 3);
    const TimeSignature* meters = doc->getTimeSigMap();
    // Ticks are compared with long literals so that both sides of the tuple have the same type.
    EXPECT_EQ(std::make_tuple(meters[0].numerator, meters[0].denominator, meters[0].tick), std::make_tuple(4, 4, 0L));
    EXPECT_EQ(std::make_tuple(meters[1].numerator, meters[1].denominator, meters[1].tick), std::make_tuple(6, 8, 1920L));
    EXPECT_EQ(std::make_tuple(meters[2].numerator, meters[2].denominator, meters[2].tick), std::make_tuple(3, 4, 3840L));
    ASSERT_EQ(doc->getNumTempoChanges(), 2);
    EXPECT_EQ(doc->getTempoMap()[0].tick, 0);
    EXPECT_FLOAT_EQ(doc->getTempoMap()[0].bpm, 90.0f);
    EXPECT_EQ(doc->getTempoMap()[1].tick, 960);

    // Saved again, the file holds the ordered maps.
    raw.signatures = {{4, 4, 0}, {8, 6, 1920}, {4, 3, 3840}};
    raw.tempos = {{k90, 0}, {k120, 960}};
    EXPECT_EQ(encoded(*doc), raw.bytes());
}

// Compares every field the file carries. ASSERT on each count stops the loops before indexing past
// the shorter array. Note lengths and tempos use exact equality, so a round trip must keep each
// float bit for bit.
void expectSameTab(const TablatureDocument& a, const TablatureDocument& b) {
    EXPECT_EQ(a.getTitle(), b.getTitle());
    EXPECT_EQ(a.getTrackName(), b.getTrackName());
    EXPECT_EQ(a.getLyrics(), b.getLyrics());
    EXPECT_EQ(a.getGlobalScore(), b.getGlobalScore());
    EXPECT_EQ(a.getTablatureScore(), b.getTablatureScore());
    ASSERT_EQ(a.getNumEntities(), b.getNumEntities());
    for (int c = 0; c < a.getNumEntities(); ++c) {
        const TabEntity& x = a.getTabEntities()[c];
        const TabEntity& y = b.getTabEntities()[c];
        ASSERT_EQ(x.getNumNotes(), y.getNumNotes()) << "column " << c;
        for (int k = 0; k < x.getNumNotes(); ++k) {
            const TabNote& p = x.notes[k];
            const TabNote& q = y.notes[k];
            EXPECT_EQ(p.impossible, q.impossible);
            EXPECT_EQ(p.converted, q.converted);
            EXPECT_EQ(p.rest, q.rest);
            EXPECT_EQ(p.stringNum, q.stringNum);
            EXPECT_EQ(p.fretNum, q.fretNum);
            EXPECT_EQ(p.length, q.length);
            EXPECT_EQ(p.velocity, q.velocity);
            EXPECT_EQ(p.startTick, q.startTick);
            EXPECT_EQ(p.endTick, q.endTick);
        }
    }
    ASSERT_EQ(a.getNumTempoChanges(), b.getNumTempoChanges());
    for (int i = 0; i < a.getNumTempoChanges(); ++i) {
        EXPECT_EQ(a.getTempoMap()[i].bpm, b.getTempoMap()[i].bpm);
        EXPECT_EQ(a.getTempoMap()[i].tick, b.getTempoMap()[i].tick);
    }
    ASSERT_EQ(a.getNumTimeSigChanges(), b.getNumTimeSigChanges());
    for (int i = 0; i < a.getNumTimeSigChanges(); ++i) {
        EXPECT_EQ(a.getTimeSigMap()[i].numerator, b.getTimeSigMap()[i].numerator);
        EXPECT_EQ(a.getTimeSigMap()[i].denominator, b.getTimeSigMap()[i].denominator);
        EXPECT_EQ(a.getTimeSigMap()[i].tick, b.getTimeSigMap()[i].tick);
    }
    const TablatureContext& x = *a.getContext();
    const TablatureContext& y = *b.getContext();
    EXPECT_EQ(x.getFilename(), y.getFilename());
    EXPECT_EQ(x.getInstrumentName(), y.getInstrumentName());
    EXPECT_EQ(x.getTuningName(), y.getTuningName());
    EXPECT_EQ(x.getTrackNum(), y.getTrackNum());
    EXPECT_EQ(x.getTranspositionValue(), y.getTranspositionValue());
    EXPECT_EQ(x.getTimeDivision(), y.getTimeDivision());
    ASSERT_EQ(a.getNumStrings(), b.getNumStrings());
    EXPECT_EQ(a.getInstrument()->getNumFrets(), b.getInstrument()->getNumFrets());
    for (int i = 0; i < a.getNumStrings(); ++i)
        EXPECT_EQ(a.getInstrument()->getIndividualTuning(i), b.getInstrument()->getIndividualTuning(i));
}

TEST(QvlFile, ATabComesBackAsItWasSaved) {
    TablatureDocument original;
    // Non-ASCII texts in several scripts, together with CR LF in the lyrics, check that texts pass
    // unchanged.
    original.setTitle(wxString::FromUTF8("Für Elise – 月光"));
    original.setTrackName(wxString::FromUTF8("Gitarre ♪"));
    original.setLyrics(wxString::FromUTF8("Ça va\r\nЛюбовь\r\n"));
    original.setGlobalScore(1234);
    original.setTablatureScore(56);
    original.addNote(0, 0, 0.25f, false, 100, 480, 960, false);
    original.beginChord();
    // This chord holds a 1/3 length and maximum velocity (127); the next note's velocity
    // 0xFFFFFFFF uses the field's whole unsigned range.
    original.addNote(1, 2, 1.0f / 3.0f, true, 127, 960, 1280, false);   // converted
    original.addNote(3, 0, 1.0f / 3.0f, false, 0xFFFFFFFFu, 960, 1280, false);
    // Fret 30 on string 6 only fits because the instrument set below has seven strings.
    original.addNote(6, 30, 1.5f, false, 64, 960, 2400, true);          // impossible
    original.endChord();
    // A note whose start and end ticks are equal (2400) must also survive.
    original.addNote(5, 12, 0.7371f, false, 1, 2400, 2400, false);
    // Column 2 is the note at tick 2400, because the chord between beginChord and endChord forms
    // column 1.
    original.editColumns([](TabEntity* columns, int) { columns[2].notes[0].rest = true; });  // the file keeps the flag
    const Tempo tempos[3] = {{120.0f, 0}, {92.5f, 960}, {61.03f, 2400}};
    const TimeSignature signatures[2] = {{4, 4, 0}, {7, 8, 1920}};
    original.setTempoMap(3, tempos);
    original.setTimeSigMap(2, signatures);
    Guitar sevenString(7, 24);
    sevenString.setTuning(35, 40, 45, 50, 55, 59, 64);
    original.setInstrument(&sevenString);
    original.setInstrumentName(wxString::FromUTF8("Guitar (7 strings)"));
    original.setTuningName(wxString::FromUTF8("Standard tuning - BEADGBE"));
    original.setTimeDivision(960);
    original.getContext()->setFilename(wxString::FromUTF8("/home/ünï/song.mid"));
    original.getContext()->setTrackNum(4);
    original.getContext()->setTranspositionValue(-3);

    const std::string path = quarvel::test::makeTempDir() + "/round.qvl";
    ASSERT_TRUE(original.saveToFile(path));

    TablatureDocument loaded;
    // The target starts unsaved, in STATE_MIDI and with a note of its own. The load must replace
    // the note but leave the flag and the state alone.
    loaded.setSaved(false);
    loaded.getContext()->setState(STATE_MIDI);
    loaded.addNote(0, 1, 0.5f, false, 1, 0, 1, false);
    capturedMessages().clear();
    ASSERT_TRUE(loaded.loadFromFile(path));
    EXPECT_TRUE(capturedMessages().messages().empty());
    expectSameTab(original, loaded);
    // Neither the saved flag nor the state travels in the file.
    EXPECT_FALSE(loaded.getSaved());
    EXPECT_EQ(loaded.getContext()->getState(), STATE_MIDI);

    // Saving the loaded tab gives the same bytes.
    EXPECT_EQ(encoded(loaded), readBack(path));
}

// Bytes that are not well-formed UTF-8 (from a hostile file, or one an older version wrote)
// read as Latin-1: every character is kept, none is NUL, and the text survives saving.
TEST(QvlFile, TextsThatAreNotWellFormedUtf8ReadAsLatin1AndComeBackWhole) {
    // Each ending is checked on its own under SCOPED_TRACE, appended to the title, the track name
    // and the lyrics.
    for (const std::string ending : {"\xF4\x90\x80\x80", "\xED\xA0\x80", "\xE0\x80\x80", "\xC0\x80", "\xC3"}) {
        SCOPED_TRACE(testing::PrintToString(ending));
        RawFile raw;
        raw.title = "Song " + ending;
        raw.track = "Lead " + ending;
        raw.lyrics = "la la " + ending;
        // The expected title reads the same bytes as Latin-1, one character per byte.
        const wxString title = wxString("Song ") + wxString(ending.data(), wxConvISO8859_1, ending.size());
        auto loaded = std::make_unique<TablatureDocument>();
        ASSERT_TRUE(loaded->loadFromFile(writeTemp(raw.bytes())));
        EXPECT_EQ(loaded->getTitle(), title);
        EXPECT_EQ(loaded->getTitle().find(wxUniChar(0)), wxString::npos);
        // "Lead " is five characters, and each byte of the ending adds one more.
        EXPECT_EQ(loaded->getTrackName().length(), 5 + ending.size());
        EXPECT_EQ(loaded->getLyrics().length(), 6 + ending.size());

        // Saving writes the Latin-1 characters as UTF-8, and loading that file must give back the
        // same tab.
        const std::string path = writeTemp(encoded(*loaded), "again.qvl");
        auto again = std::make_unique<TablatureDocument>();
        ASSERT_TRUE(again->loadFromFile(path));
        expectSameTab(*loaded, *again);
    }
}

// The texts' limits count the bytes the writer writes, also for a character that UTF-8
// cannot hold (written as U+FFFD): such a text is never saved as nothing.
TEST(QvlFile, TextLimitsCountTheBytesWritten) {
    // 0x110000 is one past the highest Unicode code point. With limit - 1 ASCII bytes before it,
    // writing it as U+FFFD's three bytes would need limit + 2 bytes, so fittedText drops that last
    // character.
    const wxUniChar beyondUnicode(0x110000);
    const wxString longTitle = wxString('t', quarvel::QvlFile::kMaxTextBytes - 1) + beyondUnicode;
    EXPECT_EQ(quarvel::QvlFile::fittedText(longTitle), longTitle.Left(longTitle.length() - 1));

    auto doc = smallTab();
    doc->setTitle(wxString("Song ") + beyondUnicode);
    doc->setTrackName(quarvel::QvlFile::fittedText(longTitle));
    auto back = std::make_unique<TablatureDocument>();
    ASSERT_TRUE(back->loadFromFile(writeTemp(encoded(*doc))));
    // The three bytes are U+FFFD in UTF-8: the character that UTF-8 cannot hold is written as
    // U+FFFD rather than leaving the title empty.
    EXPECT_EQ(back->getTitle(), wxString::FromUTF8("Song \xEF\xBF\xBD"));
    EXPECT_EQ(back->getTrackName(), longTitle.Left(longTitle.length() - 1));
}

// A text that the reader takes whole can grow past its limit as the writer encodes it
// (Latin-1 bytes take two bytes each in UTF-8): such a text is cut between characters as it
// is loaded, so that the tab saves and loads again with the loaded text.
TEST(QvlFile, EveryTextThatLoadsCanBeSavedAndLoadedAgain) {
    // A pointer to the RawFile member plus an accessor for the loaded value let one loop cover all
    // six texts with their own limits.
    struct Field {
        const char* name;
        std::string RawFile::*raw;
        std::size_t limit;
        wxString (*loaded)(const TablatureDocument&);
    };
    const std::size_t textLimit = quarvel::QvlFile::kMaxTextBytes, lyricsLimit = quarvel::QvlFile::kMaxLyricsBytes;
    const Field fields[] = {
        {"title", &RawFile::title, textLimit, [](const TablatureDocument& d) { return d.getTitle(); }},
        {"track", &RawFile::track, textLimit, [](const TablatureDocument& d) { return d.getTrackName(); }},
        {"lyrics", &RawFile::lyrics, lyricsLimit, [](const TablatureDocument& d) { return d.getLyrics(); }},
        {"filename", &RawFile::filename, textLimit,
         [](const TablatureDocument& d) { return d.getContext()->getFilename(); }},
        {"instrument", &RawFile::instrument, textLimit, [](const TablatureDocument& d) { return d.getInstrumentName(); }},
        {"tuning", &RawFile::tuning, textLimit, [](const TablatureDocument& d) { return d.getTuningName(); }},
    };
    const auto latin1 = [](const std::string& bytes) { return wxString(bytes.data(), wxConvISO8859_1, bytes.size()); };
    struct Case {
        const char* name;
        std::string stored;
        wxString loaded;
    };
    for (const Field& field : fields) {
        const std::size_t limit = field.limit;
        // `half` is limit / 2 bytes of E9, each of which takes two bytes once written as UTF-8.
        // `euros` packs (limit - 1) / 3 three-byte characters and fills with 'e' to exactly
        // `limit` bytes; with a limit of 10, that is three characters (9 bytes) plus one 'e'.
        const std::string half(limit / 2, '\xE9'), euros = [&] {
            std::string s;
            for (std::size_t n = 0; n < (limit - 1) / 3; ++n) s += "\xE2\x82\xAC";
            return s + std::string(limit - s.size(), 'e');
        }();
        // One byte over half gives 2 * (limit / 2 + 1) UTF-8 bytes, which is over the limit, so
        // the last character is cut. In the straddling case, the truncated sequence makes the
        // whole text Latin-1: limit - 2 + 4 = limit + 2 bytes, so the final character goes and
        // limit - 2 'a' plus one character remain.
        const Case cases[] = {
            {"Latin-1, half the limit", half, latin1(half)},
            {"Latin-1, one byte over half", half + '\xE9', latin1(half)},
            {"ASCII and Latin-1, one byte over half", "a" + half, latin1("a" + half.substr(1))},
            {"a 4-byte character straddling the limit", std::string(limit - 2, 'a') + "\xF0\x9F",
             latin1(std::string(limit - 2, 'a') + "\xF0")},
            {"UTF-8 at the limit", euros, wxString::FromUTF8(euros.data(), euros.size())},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field.name) + ": " + c.name);
            RawFile raw;
            raw.*field.raw = c.stored;
            auto loaded = std::make_unique<TablatureDocument>();
            ASSERT_TRUE(loaded->loadFromFile(writeTemp(raw.bytes())));
            // Compared with == inside EXPECT_TRUE; on failure the loaded length is printed instead
            // of a possibly huge string.
            EXPECT_TRUE(field.loaded(*loaded) == c.loaded) << field.loaded(*loaded).length() << " characters";

            const std::string path = quarvel::test::makeTempDir() + "/saved.qvl";
            capturedMessages().clear();
            // If the save fails, the first captured message is printed to show why.
            ASSERT_TRUE(loaded->saveToFile(path)) << capturedMessages().texts().at(0);
            auto again = std::make_unique<TablatureDocument>();
            ASSERT_TRUE(again->loadFromFile(path));
            EXPECT_TRUE(field.loaded(*again) == c.loaded);
            expectSameTab(*loaded, *again);
        }
    }
}

TEST(QvlFile, TheTranspositionStillToApplyIsTheIntBeforeTheVersion) {
    // Columns placed at +1 in a tab that applies +3 to its next conversion: the file holds
    // +3 as its transposition and the 2 still to apply before the version.
    auto doc = smallTab();
    // The columns contain +1 while the tab applies +3, so the int before the version must be 3 - 1
    // = 2.
    doc->getContext()->setContainedTransposition(1);
    doc->getContext()->setTranspositionValue(3);
    RawFile pending;
    pending.zero = 2;
    pending.transposition = 3;
    EXPECT_EQ(encoded(*doc), pending.bytes());

    // What the columns contain, read back; 0 there (every older file) means the columns
    // contain the stored transposition. Each amount reaches as far as a tab's transposition.
    struct Case { std::int32_t stillToApply, transposition, contained; };
    // Across these cases the contained amount is the transposition minus the amount still to
    // apply: 3 - 2 = 1, 0 - (-5) = 5, 127 - 127 = 0. A stored 0 therefore means the columns
    // already contain the stored transposition.
    for (const Case& c : {Case{2, 3, 1}, Case{0, -3, -3}, Case{-5, 0, 5}, Case{127, 0, -127}, Case{-127, 0, 127},
                          Case{127, 127, 0}, Case{-127, -127, 0}}) {
        RawFile raw;
        raw.zero = c.stillToApply;
        raw.transposition = c.transposition;
        TablatureDocument loaded;
        ASSERT_TRUE(loaded.loadFromFile(writeTemp(raw.bytes()))) << c.stillToApply;
        EXPECT_EQ(loaded.getContext()->getTranspositionValue(), c.transposition);
        EXPECT_EQ(loaded.getContext()->getContainedTransposition(), c.contained);
        // Each case must also re-encode to the identical bytes, so the pair survives a save.
        EXPECT_EQ(encoded(loaded), raw.bytes()) << "saved again unchanged";
    }

    // An amount the reader would refuse is never written.
    doc->getContext()->setContainedTransposition(127);
    // Here -127 - 127 = -254 would be still to apply, which is outside the +-127 that loading
    // accepts, so encode must fail instead of writing it.
    doc->getContext()->setTranspositionValue(-127);
    Bytes unwritten;
    EXPECT_FALSE(quarvel::QvlFile::encode(*doc, unwritten));
}

// ---------------------------------------------------------------------------------------
// Files that must be refused.

struct CorruptCase {
    // `change` edits a default RawFile, and `message` is the exact text the single error message
    // must carry.
    const char* name;
    std::function<void(RawFile&)> change;
    const char* message;
};

// The generic refusal text, which a missing file and every truncated prefix also produce.
const char* const kInvalid = "Invalid .qvl file";

std::vector<CorruptCase> corruptCases() {
    // The limits follow from the accepting tests: fret 36 and transposition +-127 load, while 37
    // and +-128 do not; string 6 is past the last of six strings; start 500 is after end 480. The
    // columns' amount is the transposition minus `zero`, so zero -1 with 127 gives 128, and zero 1
    // with INT32_MIN leaves the int range. The last open note's count of 2 reaches one byte past
    // the end of the file.
    return {
        {"wrong magic", [](RawFile& f) { f.magic = "ABC"; }, kInvalid},
        {"empty magic", [](RawFile& f) { f.magic = ""; }, kInvalid},
        {"version 8", [](RawFile& f) { f.version = 8; }, "Deprecated .qvl file version"},
        {"negative version", [](RawFile& f) { f.version = -9; }, "Deprecated .qvl file version"},
        {"8193 columns", [](RawFile& f) { f.columnCount = 8193; }, kInvalid},
        {"huge column count", [](RawFile& f) { f.columnCount = 0x7FFFFFFF; }, kInvalid},
        {"negative column count", [](RawFile& f) { f.columnCount = -1; }, kInvalid},
        {"more columns than the file holds", [](RawFile& f) { f.columnCount = 2; }, kInvalid},
        {"eleven notes in a column", [](RawFile& f) { f.columns[0].resize(11); }, kInvalid},
        {"huge note count", [](RawFile& f) { f.firstNoteCount = 0x40000000; }, kInvalid},
        {"negative note count", [](RawFile& f) { f.firstNoteCount = -3; }, kInvalid},
        {"string beyond the strings", [](RawFile& f) { f.columns[0][0].string = 6; }, kInvalid},
        {"negative string", [](RawFile& f) { f.columns[0][0].string = -1; }, kInvalid},
        {"NaN length", [](RawFile& f) { f.columns[0][0].length = kNaN; }, kInvalid},
        {"infinite length", [](RawFile& f) { f.columns[0][0].length = kInfinity; }, kInvalid},
        {"length beyond a float", [](RawFile& f) { f.columns[0][0].length = kHuge; }, kInvalid},
        {"end before start", [](RawFile& f) { f.columns[0][0].start = 500; }, kInvalid},
        {"fret 37", [](RawFile& f) { f.columns[0][0].fret = 37; }, kInvalid},
        {"negative fret", [](RawFile& f) { f.columns[0][0].fret = -1; }, kInvalid},
        {"largest int fret", [](RawFile& f) { f.columns[0][0].fret = INT32_MAX; }, kInvalid},
        {"smallest int fret", [](RawFile& f) { f.columns[0][0].fret = INT32_MIN; }, kInvalid},
        {"transposition 128", [](RawFile& f) { f.transposition = 128; }, kInvalid},
        {"transposition -128", [](RawFile& f) { f.transposition = -128; }, kInvalid},
        {"transposition 1000", [](RawFile& f) { f.transposition = 1000; }, kInvalid},
        {"largest int transposition", [](RawFile& f) { f.transposition = INT32_MAX; }, kInvalid},
        {"smallest int transposition", [](RawFile& f) { f.transposition = INT32_MIN; }, kInvalid},
        {"129 tempo entries", [](RawFile& f) { f.tempos.resize(129); }, kInvalid},
        {"negative tempo count", [](RawFile& f) { f.tempoCount = -1; }, kInvalid},
        {"huge tempo count", [](RawFile& f) { f.tempoCount = 0x7FFFFFFF; }, kInvalid},
        {"infinite tempo", [](RawFile& f) { f.tempos[0].bpm = kInfinity; }, kInvalid},
        {"NaN tempo", [](RawFile& f) { f.tempos[0].bpm = kNaN; }, kInvalid},
        {"129 time signatures", [](RawFile& f) { f.signatures.resize(129); }, kInvalid},
        {"huge time-signature count", [](RawFile& f) { f.signatureCount = 1000000; }, kInvalid},
        {"negative time-signature count", [](RawFile& f) { f.signatureCount = -2; }, kInvalid},
        {"no strings", [](RawFile& f) { f.openNotes.clear(); }, kInvalid},
        {"13 strings", [](RawFile& f) { f.openNotes.resize(13, "\x28"); }, kInvalid},
        {"negative string count", [](RawFile& f) { f.stringCount = -6; }, kInvalid},
        {"huge string count", [](RawFile& f) { f.stringCount = 0x7FFFFFFF; }, kInvalid},
        {"37 frets", [](RawFile& f) { f.frets = 37; }, kInvalid},
        {"negative frets", [](RawFile& f) { f.frets = -1; }, kInvalid},
        {"empty open-note string", [](RawFile& f) { f.openNotes[2] = ""; }, kInvalid},
        {"string length past the end", [](RawFile& f) { f.titleLength = 0x7FFFFFF0u; }, kInvalid},
        {"string length just past the end", [](RawFile& f) { f.openNotes.back() = "@"; f.lastStringLength = 2; }, kInvalid},
        {"title past the text limit", [](RawFile& f) { f.title.assign(quarvel::QvlFile::kMaxTextBytes + 1, 't'); }, kInvalid},
        {"tuning name past the text limit", [](RawFile& f) { f.tuning.assign(quarvel::QvlFile::kMaxTextBytes + 1, 'u'); }, kInvalid},
        {"columns' transposition beyond an int", [](RawFile& f) { f.zero = 1; f.transposition = INT32_MIN; }, kInvalid},
        // The transposition still to apply, and what the columns contain, within +-127 too.
        {"128 still to apply", [](RawFile& f) { f.zero = 128; f.transposition = 127; }, kInvalid},
        {"-128 still to apply", [](RawFile& f) { f.zero = -128; f.transposition = -127; }, kInvalid},
        {"1000 still to apply", [](RawFile& f) { f.zero = 1000; }, kInvalid},
        {"largest int still to apply", [](RawFile& f) { f.zero = INT32_MAX; }, kInvalid},
        {"smallest int still to apply", [](RawFile& f) { f.zero = INT32_MIN; f.transposition = -1; }, kInvalid},
        {"columns at +128", [](RawFile& f) { f.zero = -1; f.transposition = 127; }, kInvalid},
        {"columns at -128", [](RawFile& f) { f.zero = 1; f.transposition = -127; }, kInvalid},
        {"lyrics past their limit", [](RawFile& f) { f.lyrics.assign(quarvel::QvlFile::kMaxLyricsBytes + 1, 'l'); }, kInvalid},
    };
}

// A tab with content of its own, to see that a refused file changes nothing.
std::unique_ptr<TablatureDocument> occupiedTab() {
    // Every field differs from RawFile's tab: title, track, lyrics, two columns, tempo 100, time
    // division 240 and the unsaved flag. Any partial load would therefore change its encoding.
    auto doc = std::make_unique<TablatureDocument>();
    doc->setTitle("Before");
    doc->setTrackName("Kept");
    doc->setLyrics("old words");
    doc->addNote(2, 7, 0.5f, false, 80, 0, 960, false);
    doc->addNote(4, 5, 0.5f, true, 80, 960, 1920, false);
    const Tempo tempo = {100.0f, 0};
    doc->setTempoMap(1, &tempo);
    doc->setTimeDivision(240);
    doc->setSaved(false);
    return doc;
}

// A refusal must leave the encoded tab byte-identical and the saved flag false, and it must raise
// exactly one message captioned "Error".
void expectRefused(const Bytes& file, const std::string& what, const wxString& message) {
    auto doc = occupiedTab();
    const Bytes before = encoded(*doc);
    const std::string path = writeTemp(file, "bad.qvl");
    capturedMessages().clear();
    EXPECT_FALSE(doc->loadFromFile(path)) << what;
    ASSERT_EQ(capturedMessages().messages().size(), 1u) << what;
    EXPECT_EQ(capturedMessages().messages()[0].text, message) << what;
    EXPECT_EQ(capturedMessages().messages()[0].caption, "Error") << what;
    EXPECT_EQ(encoded(*doc), before) << what;
    EXPECT_FALSE(doc->getSaved()) << what;
}

TEST(QvlFile, CorruptFilesAreRefusedAndTheTabKeepsWhatItHeld) {
    // The unchanged fixture loads: the cases below fail for their own reason.
    {
        // The untouched fixture must load, so each case below fails only because of its own
        // change.
        auto doc = occupiedTab();
        ASSERT_TRUE(doc->loadFromFile(writeTemp(RawFile().bytes())));
        EXPECT_EQ(doc->getTitle(), "T");
    }
    for (const CorruptCase& c : corruptCases()) {
        RawFile raw;
        c.change(raw);
        expectRefused(raw.bytes(), c.name, c.message);
    }
}

TEST(QvlFile, FretsAndTranspositionsAtTheirLimitsLoad) {
    RawFile raw;
    raw.columns = {{RawNote(), RawNote()}};
    raw.columns[0][0].fret = 0;
    // The test expects Instrument::kMaxFrets to load as fret 36, matching the refusal of 37;
    // string 5 is the last of the six strings.
    raw.columns[0][1].fret = Instrument::kMaxFrets;
    raw.columns[0][1].string = 5;
    // Both ends of the transposition range must load with no message.
    for (const std::int32_t transposition : {-TablatureContext::kMaxTransposition, TablatureContext::kMaxTransposition}) {
        SCOPED_TRACE(transposition);
        raw.transposition = transposition;
        auto doc = occupiedTab();
        capturedMessages().clear();
        ASSERT_TRUE(doc->loadFromFile(writeTemp(raw.bytes())));
        EXPECT_TRUE(capturedMessages().messages().empty());
        EXPECT_EQ(doc->getTabEntities()[0].notes[0].fretNum, 0);
        EXPECT_EQ(doc->getTabEntities()[0].notes[1].fretNum, 36);
        EXPECT_EQ(doc->getContext()->getTranspositionValue(), transposition);
    }
}

TEST(QvlFile, EveryPrefixOfAValidFileIsRefused) {
    RawFile raw;
    // Two columns (two notes and one), plus lyrics, put the cut inside counts, notes, floats and
    // strings alike.
    raw.columns = {{RawNote(), RawNote()}, {RawNote()}};
    raw.columns[0][1].string = 5;
    raw.lyrics = "words";
    const Bytes whole = raw.bytes();
    auto doc = occupiedTab();
    const Bytes before = encoded(*doc);
    const std::string path = quarvel::test::makeTempDir() + "/prefix.qvl";
    // Every length from 0 bytes up to one short of the whole file is written to the same path and
    // must be refused with exactly one kInvalid message.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // This overload writes only the first `size` bytes of the buffer.
        ASSERT_TRUE(quarvel::writeFileAtomically(path, whole.data(), size));
        capturedMessages().clear();
        EXPECT_FALSE(doc->loadFromFile(path)) << size;
        ASSERT_EQ(capturedMessages().texts(), std::vector<wxString>{kInvalid}) << size;
    }
    // After all those refusals the tab is unchanged, and the whole file still loads with its two
    // columns.
    EXPECT_EQ(encoded(*doc), before);
    ASSERT_TRUE(quarvel::writeFileAtomically(path, whole));
    EXPECT_TRUE(doc->loadFromFile(path));
    EXPECT_EQ(doc->getNumEntities(), 2);
}

TEST(QvlFile, MissingFileAndNewerVersions) {
    auto doc = occupiedTab();
    const Bytes before = encoded(*doc);
    capturedMessages().clear();
    // A file that does not exist gives the same generic text as a corrupt one and changes nothing.
    EXPECT_FALSE(doc->loadFromFile(quarvel::test::makeTempDir() + "/absent.qvl"));
    EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{kInvalid});
    EXPECT_EQ(encoded(*doc), before);

    // A later version is read with the same layout; what follows the last field is left alone.
    RawFile raw;
    // Version 12 is read with version 9's layout, and the extra byte appended below is ignored.
    raw.version = 12;
    // Denominator 0 with numerator 8 at tick 960 must load as 4/4 at 960.
    raw.signatures[0] = {0, 8, 960};  // a zero denominator is taken as 4/4 at its tick
    Bytes bytes = raw.bytes();
    bytes.push_back(0xAB);
    capturedMessages().clear();
    ASSERT_TRUE(doc->loadFromFile(writeTemp(bytes)));
    EXPECT_TRUE(capturedMessages().messages().empty());
    EXPECT_EQ(doc->getTimeSigMap()[0].numerator, 4);
    EXPECT_EQ(doc->getTimeSigMap()[0].denominator, 4);
    EXPECT_EQ(doc->getTimeSigMap()[0].tick, 960);

    // Version 9 passes; version 8 is refused with the deprecation text.
    EXPECT_TRUE(TablatureDocument::verifyVersion(0, 9));
    capturedMessages().clear();
    EXPECT_FALSE(TablatureDocument::verifyVersion(0, 8));
    EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{"Deprecated .qvl file version"});
}

TEST(QvlFile, AFailedSaveReportsItAndKeepsTheOldFile) {
    const std::string dir = quarvel::test::makeTempDir();
    auto doc = smallTab();
    capturedMessages().clear();
    // A folder that does not exist makes the save fail with the save-failure message.
    EXPECT_FALSE(doc->saveToFile(dir + "/no-such-folder/x.qvl"));
    EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{"File could not be saved."});

    // A tick that the file's 32-bit fields cannot hold is not written in a mangled form.
    const std::string path = dir + "/good.qvl";
    ASSERT_TRUE(doc->saveToFile(path));
    const Bytes good = readBack(path);
    // Ticks of 2^40 do not fit the file's 32-bit fields, so this save must fail.
    doc->addNote(0, 0, 0.25f, false, 1, 1L << 40, (1L << 40) + 1, false);
    capturedMessages().clear();
    EXPECT_FALSE(doc->saveToFile(path));
    EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{"File could not be saved."});
    // The earlier file must keep its bytes, and the folder must hold only that one file, so no
    // temporary file is left behind.
    EXPECT_EQ(readBack(path), good);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// The program ignores SIGXFSZ from its start: a save past the file-size limit then fails as
// on a full disk instead of ending the program with a hidden temporary file left behind.
// Run in a child process that starts with the signal as the system leaves it.
TEST(QvlFile, ASavePastTheFileSizeLimitFailsLikeAFullDisk) {
    const std::string dir = quarvel::test::makeTempDir();
    const std::string path = dir + "/kept.qvl";
    auto doc = smallTab();
    ASSERT_TRUE(doc->saveToFile(path));
    const Bytes good = readBack(path);
    doc->setLyrics(wxString('w', 200000));  // far more than the limit below lets through

    // Result bits are ORed into the child's exit status so that the parent can tell each failure
    // apart.
    enum : int { kSaveSucceeded = 1, kWrongMessage = 2, kNoLimit = 4 };
    // Flushes stdio buffers so that output buffered before the fork is not written a second time
    // by the child.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Restores the default action first, then calls the program's start-up routine, just as
        // the program would.
        std::signal(SIGXFSZ, SIG_DFL);
        quarvel::ignoreFileSizeSignal();
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The file may grow only 4096 bytes past the old file, while the 200000-character lyrics
        // need far more.
        limit.rlim_cur = good.size() + 4096;
        int result = setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : kNoLimit;
        capturedMessages().clear();
        if (doc->saveToFile(path)) result |= kSaveSucceeded;
        if (capturedMessages().texts() != std::vector<wxString>{"File could not be saved."}) result |= kWrongMessage;
        // _exit skips destructors and atexit handlers inherited from the test process.
        _exit(result);  // no clean-up of the parent's folders
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Being killed by SIGXFSZ would show up here rather than as an exit code.
    ASSERT_FALSE(WIFSIGNALED(status)) << "the save ended the program with signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) & kNoLimit, 0) << "the limit could not be set";
    EXPECT_EQ(WEXITSTATUS(status) & kSaveSucceeded, 0) << "the save said it succeeded";
    EXPECT_EQ(WEXITSTATUS(status) & kWrongMessage, 0) << "the failure was not reported";
    EXPECT_EQ(readBack(path), good);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a temporary file was left";
}

TEST(QvlFile, AFullTabSavesAndLoadsInOnePiece) {
    auto doc = std::make_unique<TablatureDocument>();
    // A full tab: kMaxColumns columns with ten notes each, as the note count below expects.
    quarvel::test::addFullTabOfChords(*doc);
    ASSERT_EQ(doc->getNumEntities(), TablatureDocument::kMaxColumns);
    const std::string path = quarvel::test::makeTempDir() + "/full.qvl";
    ASSERT_TRUE(doc->saveToFile(path));

    // The file is read whole, not field by field (a read call per field would be hundreds
    // of thousands here). Its speed is a figure of bench/file_bench.
    auto loaded = std::make_unique<TablatureDocument>();
    const quarvel::test::ReadCounters before = quarvel::test::ReadCounters::now();
    ASSERT_TRUE(before.known());
    ASSERT_TRUE(loaded->loadFromFile(path));
    const quarvel::test::ReadCounters reads = quarvel::test::ReadCounters::now().since(before);
    EXPECT_EQ(loaded->getNumNotes(), TablatureDocument::kMaxColumns * 10);
    // At least the file's size must be read, in fewer than 100 read calls, so the file is read in
    // large pieces.
    EXPECT_GE(reads.bytes, static_cast<long long>(fs::file_size(path)));
    EXPECT_LT(reads.calls, 100);
}

} // namespace

TEST(QvlFile, OnlyRegularFilesOfSensibleSizeAreRead) {
    const std::string dir = quarvel::test::makeTempDir();
    const std::string fifo = dir + "/pipe.qvl";
    // A FIFO that no one writes to would block a reader that opened and read it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // 20 MB: a title that takes the whole file would be allowed by the string's own count.
    RawFile raw;
    const std::string huge = writeTemp(raw.bytes(), "huge.qvl");
    // 20u << 20 is 20971520 bytes, padded with zeros after a valid file.
    fs::resize_file(huge, 20u << 20);
    auto doc = occupiedTab();
    const Bytes before = encoded(*doc);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir, huge}) {
        SCOPED_TRACE(path);
        capturedMessages().clear();
        const quarvel::test::ReadCounters before = quarvel::test::ReadCounters::now();
        ASSERT_TRUE(before.known());
        {
            // The watchdog bounds the load in case it blocks on the FIFO or the device.
            quarvel::test::Watchdog watchdog("loading a .qvl file from a FIFO or a device");
            EXPECT_FALSE(doc->loadFromFile(path));
        }
        // Refused before reading: not the 20 MB file, not /dev/zero up to a limit.
        EXPECT_LT(quarvel::test::ReadCounters::now().since(before).bytes, quarvel::test::kNothingRead);
        EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{kInvalid});
    }
    EXPECT_EQ(encoded(*doc), before);
}

TEST(QvlFile, TextsTooLongToLoadAreNotSaved) {
    const std::string path = quarvel::test::makeTempDir() + "/long.qvl";
    auto doc = smallTab();
    // Single-byte characters make the character counts equal to the byte limits.
    doc->setLyrics(wxString('w', quarvel::QvlFile::kMaxLyricsBytes));
    doc->setTitle(wxString('t', quarvel::QvlFile::kMaxTextBytes));
    ASSERT_TRUE(doc->saveToFile(path));  // at the limits
    auto back = occupiedTab();
    ASSERT_TRUE(back->loadFromFile(path));
    // A title exactly at kMaxTextBytes loads back with all its characters.
    EXPECT_EQ(back->getTitle().length(), quarvel::QvlFile::kMaxTextBytes);

    // One character over the limit must fail the save with the save-failure message, because the
    // reader would refuse that file.
    doc->setTitle(wxString('t', quarvel::QvlFile::kMaxTextBytes + 1));
    capturedMessages().clear();
    EXPECT_FALSE(doc->saveToFile(path));
    EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{"File could not be saved."});
}
