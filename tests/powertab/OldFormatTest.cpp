#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <string>

#include <wx/mstream.h>

#include "OldFormatFiles.h"
#include "PtbTestSupport.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/OldRehearsalSign.h"
#include "powertab/OldTimeSignature2.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "platform/FileIO.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ReadCounters.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Watchdog.h"

using namespace ptbtest;

namespace {

bool loadBytes(PowerTabDocument& document, const Bytes& bytes) {
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    PowerTabInputStream stream(memory);
    return document.Load(stream);
}

// A format 1.0 file: a guitar score of two systems with an old 6/8 time signature at
// the start and an old rehearsal sign on the inner bar line of system 0.
Bytes format10File(unsigned rehearsalSignSystem = 0) {
    HandArchive a;
    a.u32(0x62617470).u16(1);                               // "ptab", version 1
    a.str("Old song").str("").u8(2).str("LP title").u8(0);  // title, text 1, released on LP, title, flag
    a.str("Author").str("").str("").str("Tim");             // author texts, song text 2, transcriber
    a.u16(1999).u8(0).str("(c)").str("").str("Tab notes");  // year, author known, copyright, lyrics, notes
    a.u32(8);                                               // tablature staff line spacing
    a.font("Arial").font("Arial").font("Arial");
    // Guitar score: guitars, chord diagrams, floating texts, guitar-ins, tempo markers.
    a.emptyArrays(5);
    a.u16(1).object("CTimeSignature").u16(0).u8(0).u32(0x2B010000);  // old time signatures: 6/8 at system 0
    a.emptyArrays(2);                                                // dynamics, alternate endings
    a.u16(1).object("CRehearsalSign").u16(rehearsalSignSystem).u8(4).u32(0).u8('A').str("Intro");
    a.u16(2);  // systems
    // System 0: key byte 0x12, end bar value 0x0302 (repeat start, two repeats).
    a.object("CSection").rect().u8(0x12).u16(0x0302).u8(20).u8(0).u8(0).u8(0);
    a.emptyArrays(3);  // directions, chord texts, rhythm slashes
    a.u16(1).object("CStaff").u8(0).u8(6).u8(9).u8(9).u8(0).u8(0);
    a.u16(1).object("CPosition").u8(0).u16(0x2000).u32(0x04000000).u8(0);  // quarter; old grouping start bit
    a.u16(1).object("CLineData").u8((2 << 5) | 7).u8(0x01).u8(0);          // string 2, fret 7, tied
    a.u16(0);                                                                // voice 1
    a.u16(2);                                                                // bar lines
    a.object("CMusicBar").u8(0).u16(0x1200);  // position 0: major key, two accidentals, shown
    a.object("CMusicBar").u8(4).u16(0x0000);  // position 4: no key of its own
    // System 1: no staves, no bar lines.
    a.object("CSection").rect().u8(0x00).u16(0x0000).u8(20).u8(0).u8(0).u8(0);
    a.emptyArrays(5);
    // Bass score: ten empty arrays.
    a.emptyArrays(10);
    a.u8(1).u8(2);  // fade in, fade out
    return a.bytes;
}

// CPU time of this thread so far: unlike the wall clock it does not grow while a busy
// machine runs other work, so two loads of one run compare fairly.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

TEST(OldFormats, ManyOldSymbolsLoadInLinearTime) {
    // Eight times the symbols and bar lines: about eight times the work when each symbol
    // finds its bar line through a table, sixty-four when each searches the system's bar
    // lines. The least of three loads of each size, taken in turns.
    const Bytes small = manyOldSymbols(12500, 2500);
    const Bytes large = manyOldSymbols(100000, 20000);
    double smallSeconds = 1e9, largeSeconds = 1e9;
    for (int run = 0; run < 3; ++run) {
        for (const Bytes* file : {&small, &large}) {
            PowerTabDocument document;
            const double start = threadCpuSeconds();
            ASSERT_TRUE(loadBytes(document, *file));
            double& least = file == &small ? smallSeconds : largeSeconds;
            least = std::min(least, threadCpuSeconds() - start);
        }
    }
    EXPECT_LT(largeSeconds, 32 * smallSeconds) << "25000 old symbols: " << smallSeconds << " s of CPU, 200000: "
                                               << largeSeconds << " s";

    PowerTabDocument document;
    ASSERT_TRUE(loadBytes(document, large));
    // The last symbol at a position wins; the first of several bar lines there takes it.
    const System& system = *document.GetGuitar2Score()->GetSystem(0);
    ASSERT_EQ(20000u, system.GetBarlineCount());
    const Barline& first = *system.GetBarline(0);  // position 1: symbols 0, 200, ..., 99800
    EXPECT_TRUE(first.GetTimeSignature2ConstRef().IsShown());
    EXPECT_EQ('A' + 99800 % 26, first.GetRehearsalSignConstRef().GetLetter());
    EXPECT_FALSE(system.GetBarline(200)->GetTimeSignature2ConstRef().IsShown());  // position 1 again
    EXPECT_FALSE(system.GetBarline(200)->GetRehearsalSignConstRef().IsSet());
}

TEST(OldFormats, APathLoadsOnlyRegularFilesOfSensibleSize) {
    const std::string dir = quarvel::test::makeTempDir();
    // Read from disk through a buffer, not a system call per field: a field takes one to
    // four bytes, a buffer hundreds.
    const std::string many = dir + "/many.ptb";
    const Bytes manyBytes = manyOldSymbols(50000);
    ASSERT_TRUE(quarvel::writeFileAtomically(many, manyBytes));
    PowerTabDocument document;
    const quarvel::test::ReadCounters before = quarvel::test::ReadCounters::now();
    ASSERT_TRUE(before.known());
    ASSERT_TRUE(document.Load(wxString::FromUTF8(many).wc_str()));
    const quarvel::test::ReadCounters reads = quarvel::test::ReadCounters::now().since(before);
    EXPECT_GE(reads.bytes, static_cast<long long>(manyBytes.size()));
    EXPECT_LT(reads.calls, static_cast<long long>(manyBytes.size() / 256)) << manyBytes.size() << " bytes";

    const std::string fifo = dir + "/pipe.ptb";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir + "/huge.ptb";
    ASSERT_TRUE(quarvel::writeFileAtomically(huge, format10File()));
    std::filesystem::resize_file(huge, PowerTabDocument::MAX_FILE_BYTES + 1);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir, huge}) {
        SCOPED_TRACE(path);
        const quarvel::test::ReadCounters start = quarvel::test::ReadCounters::now();
        {
            quarvel::test::Watchdog watchdog("loading a Power Tab file from a FIFO or a device");
            EXPECT_FALSE(document.Load(wxString::FromUTF8(path).wc_str()));
        }
        // Refused before reading: not the oversized file, not /dev/zero up to a limit.
        EXPECT_LT(quarvel::test::ReadCounters::now().since(start).bytes, quarvel::test::kNothingRead);
    }
}

TEST(OldFormats, Format10MovesOldSymbolsOntoBarLines) {
    PowerTabDocument document;
    ASSERT_TRUE(loadBytes(document, format10File()));

    const PowerTabFileHeader& header = document.GetHeaderConstRef();
    EXPECT_EQ(1, header.GetVersion());
    EXPECT_EQ(wxT("Old song"), header.GetSongTitle());
    EXPECT_EQ(wxT("Tim"), header.GetSongGuitar2ScoreTranscriber());
    EXPECT_EQ(wxT("Tab notes"), header.GetSongGuitar2ScoreNotes());
    EXPECT_EQ(8, document.GetTablatureStaffLineSpacing());
    EXPECT_EQ(2880u, document.GetFadeIn());
    EXPECT_EQ(5760u, document.GetFadeOut());
    EXPECT_EQ(wxT("Arial"), document.GetFontSetting(2).GetFaceName());

    ASSERT_EQ(2u, document.GetScoreCount());
    const Score& score = *document.GetGuitar2Score();
    ASSERT_EQ(2u, score.GetSystemCount());
    System& first = *score.GetSystem(0);

    // The inner bar line at position 0 became the start bar line.
    ASSERT_EQ(1u, first.GetBarlineCount());
    const Barline& start = first.GetStartBarRef();
    EXPECT_TRUE(start.GetKeySignatureConstRef().IsShown());
    EXPECT_EQ(2, start.GetKeySignatureConstRef().GetKeyAccidentals());
    EXPECT_FALSE(start.GetKeySignatureConstRef().IsMinorKey());
    const TimeSignature2& startTime = start.GetTimeSignature2ConstRef();
    EXPECT_TRUE(startTime.IsShown());
    EXPECT_EQ(wxT("6/8"), startTime.GetText(TimeSignature2::textFull));
    wxUint8 b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    startTime.GetBeamingPattern(b1, b2, b3, b4);
    EXPECT_EQ(3, b1);

    // The inner bar line carries the meter and the key in force, hidden, and the sign.
    const Barline& inner = *first.GetBarline(0);
    EXPECT_EQ(4u, inner.GetPosition());
    EXPECT_FALSE(inner.GetTimeSignature2ConstRef().IsShown());
    EXPECT_EQ(wxT("6/8"), inner.GetTimeSignature2ConstRef().GetText(TimeSignature2::textFull));
    EXPECT_FALSE(inner.GetKeySignatureConstRef().IsShown());
    EXPECT_EQ(2, inner.GetKeySignatureConstRef().GetKeyAccidentals());
    EXPECT_EQ('A', inner.GetRehearsalSignConstRef().GetLetter());
    EXPECT_EQ(wxT("Intro"), inner.GetRehearsalSignConstRef().GetDescription());
    EXPECT_EQ(3, first.GetEndBarConstRef().GetType());
    EXPECT_EQ(2u, first.GetEndBarConstRef().GetRepeatCount());

    // The meter carries on into the next system, unshown.
    const TimeSignature2& next = score.GetSystem(1)->GetStartBarRef().GetTimeSignature2Ref();
    EXPECT_FALSE(next.IsShown());
    EXPECT_EQ(wxT("6/8"), next.GetText(TimeSignature2::textFull));

    // Format 1.0 positions and notes.
    const Staff& staff = *first.GetStaff(0);
    EXPECT_EQ(6, staff.GetTablatureStaffType());
    const Position& position = *staff.GetPosition(0, 0);
    EXPECT_TRUE(position.IsIrregularGroupingStart());
    EXPECT_EQ(0x2000, position.GetBeaming());
    EXPECT_EQ(4, position.GetDurationType());
    const Note& note = *position.GetNote(0);
    EXPECT_EQ(2u, note.GetString());
    EXPECT_EQ(7, note.GetFretNumber());
    EXPECT_TRUE(note.IsTied());
}

TEST(OldFormats, Format10SymbolOfAMissingSystemFailsTheLoad) {
    PowerTabDocument document;
    EXPECT_FALSE(loadBytes(document, format10File(5)));

    // Through the boxed loader: the "Deserialize Error" box, and an empty document.
    quarvel::test::capturedMessages().clear();
    const Bytes whole = format10File();
    const Bytes truncated(whole.begin(), whole.begin() + 120);
    wxMemoryInputStream memory(truncated.data(), truncated.size());
    PowerTabDocument boxed;
    boxed.LoadObject(memory);
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    EXPECT_EQ(wxT("Deserialize Error"), quarvel::test::capturedMessages().messages()[0].caption);
    const wxString text = quarvel::test::capturedMessages().messages()[0].text;
    EXPECT_TRUE(text.StartsWith(wxT("An error occurred at offset ")));
    EXPECT_TRUE(text.Contains(wxT(" while loading the file ''.\n\n"))) << text;
    EXPECT_FALSE(text.EndsWith(wxT("\n"))) << text;  // the reader's message follows
    EXPECT_TRUE(quarvel::test::capturedMessages().messages()[0].style & wxICON_ERROR);
    EXPECT_EQ(nullptr, boxed.GetGuitar2Score());
}

TEST(OldFormats, Format15ReadsTranscribersNotesAndScores) {
    HandArchive a;
    a.u32(0x62617470).u16(3);
    a.str("Song 1.5").str("").u8(9).str("Live video").u8(1);  // released on video
    a.str("").str("").str("").u16(2001).u8(1).str("").str("");  // traditional
    // Guitar score: transcriber, notes, then the arrays.
    a.str("Ann").str("");
    a.emptyArrays(7);  // guitars, chord diagrams, floating texts, guitar-ins, tempo markers, dynamics, endings
    a.u16(1).object("CSection").rect().u8(0xA0).u8(20).u8(0).u8(0).u8(0);
    a.u8(0).u8(0).u8(0).u32(0x1A118000).u8(4).u8(127).str("");  // start bar: 4/4 shown
    a.emptyArrays(3);
    a.u16(1).object("CStaff").u8(0x05).u8(9).u8(9).u8(0).u8(0);  // five lines
    a.u16(1).object("CPosition").u8(0).u16(0).u32(0x02000000).u8(3).u32(0x6A000002).u32(0x61040D5B).u32(0x63000000);
    a.u16(1).object("CLineData").u8((1 << 5) | 3).u16(0x0008).u8(0);
    a.u16(0);
    a.u16(0);
    // Bass score: only its notes.
    a.str("").str("Bass notes");
    a.emptyArrays(8);
    a.font("Courier").font("Courier").font("Courier").u32(10).u32(0).u32(0);

    PowerTabDocument document;
    ASSERT_TRUE(loadBytes(document, a.bytes));
    const PowerTabFileHeader& header = document.GetHeaderConstRef();
    EXPECT_EQ(3, header.GetVersion());
    EXPECT_EQ(wxT("Ann"), header.GetSongGuitar2ScoreTranscriber());
    EXPECT_EQ(wxT(""), header.GetSongBassScoreTranscriber());
    EXPECT_EQ(wxT("Bass notes"), header.GetSongBassScoreNotes());
    EXPECT_EQ(1, header.GetSongReleaseType());  // video
    EXPECT_EQ(wxT("Live video"), header.GetSongVideoReleaseTitle());
    EXPECT_EQ(10, document.GetTablatureStaffLineSpacing());

    const Score& score = *document.GetGuitar2Score();
    ASSERT_EQ(1u, score.GetSystemCount());
    const System& system = *score.GetSystem(0);
    EXPECT_EQ(5, system.GetEndBarConstRef().GetType());
    const Staff& staff = *system.GetStaff(0);
    EXPECT_EQ(5, staff.GetTablatureStaffType());
    // Three symbols in a file, two slots: the third is read and dropped, and the reading
    // stays in step (the note after it is intact).
    const Position& position = *staff.GetPosition(0, 0);
    EXPECT_EQ(2u, position.GetComplexSymbolCount());
    EXPECT_TRUE(position.HasMultibarRest());
    EXPECT_TRUE(position.HasVolumeSwell());
    EXPECT_FALSE(position.HasTremoloBar());
    ASSERT_EQ(1u, position.GetNoteCount());
    EXPECT_EQ(1u, position.GetNote(0)->GetString());
    EXPECT_EQ(3, position.GetNote(0)->GetFretNumber());
    EXPECT_TRUE(position.GetNote(0)->HasHammerOn());
    EXPECT_EQ(0u, document.GetBassScore()->GetSystemCount());
}

TEST(OldFormats, OldSymbolsAreReadOnlyAndConvert) {
    // They have no record of their own to write.
    OldRehearsalSign sign;
    wxMemoryOutputStream memory;
    PowerTabOutputStream stream(memory);
    EXPECT_FALSE(sign.Serialize(stream));

    HandArchive a;
    a.u16(3).u8(0).u32(0x2B010000);
    OldTimeSignature2 old;
    {
        wxMemoryInputStream in(a.bytes.data(), a.bytes.size());
        PowerTabInputStream reader(in);
        ASSERT_TRUE(old.Deserialize(reader, 1));
    }
    EXPECT_EQ(3, old.GetSystem());
    TimeSignature2 target;
    EXPECT_TRUE(old.ConstructTimeSignature2(target));
    EXPECT_TRUE(target.IsShown());
    EXPECT_EQ(wxT("6/8"), target.GetText(TimeSignature2::textFull));

    HandArchive r;
    r.u16(0).u8(2).u32(0).u8(97).str("lower");
    OldRehearsalSign lower;
    {
        wxMemoryInputStream in(r.bytes.data(), r.bytes.size());
        PowerTabInputStream reader(in);
        ASSERT_TRUE(lower.Deserialize(reader, 2));
    }
    RehearsalSign rehearsal;
    EXPECT_FALSE(lower.ConstructRehearsalSign(rehearsal));
    EXPECT_FALSE(rehearsal.IsSet());
}
