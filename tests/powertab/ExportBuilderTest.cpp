#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "PtbTestSupport.h"
#include "music/Instrument.h"
#include "powertab/PowerTabDocument.h"
#include "tests/powertab/ExportReading.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"

using namespace ptbtest;
using Builder = quarvel::PowerTabExportBuilder;
using quarvel::test::kUnitsPerWhole;
using quarvel::test::readWrittenScore;
using quarvel::test::WrittenScore;

namespace {

std::string build(const Builder::Input& input) {
    const auto document = Builder::Build(input);
    return document ? describeScore(*document->GetGuitar2Score()) : std::string("(none)");
}

struct Case {
    const char* name;
    Builder::Input input;
    std::string expected;
};

Builder::Input columnsOf(std::initializer_list<float> lengths, long gapTicks = 0) {
    Builder::Input input = standardInput();
    long tick = 0;
    for (float length : lengths) {
        addColumn(input, tick, length);
        tick = input.columns.back()[0].endTick + gapTicks;
    }
    return input;
}

} // namespace

TEST(ExportBuilder, CutsColumnsIntoBarsAndNoteValues) {
    std::vector<Case> cases;
    cases.push_back({"four gapless quarters fill one bar", columnsOf({0.25f, 0.25f, 0.25f, 0.25f}),
                     "4/4 [4:0/0 4:0/0 4:0/0 4:0/0] e5"});
    cases.push_back({"a fifth quarter opens a second bar", columnsOf({0.25f, 0.25f, 0.25f, 0.25f, 0.25f}),
                     "4/4 [4:0/0 4:0/0 4:0/0 4:0/0] e0 | 4/4 [4:0/0] e5"});
    cases.push_back({"a 3/4 note from the middle of a bar is cut and tied", columnsOf({0.5f, 0.75f}),
                     "4/4 [2:0/0 2:0/0] e5 | 4/4 [4:0/0~] e5"});
    cases.push_back({"a twelfth is a triplet eighth", columnsOf({1.0f / 12.0f}), "4/4 [8t:0/0] e5"});
    cases.push_back({"dotted values keep their dot", columnsOf({0.375f, 0.1875f}), "4/4 [4.:0/0 8.:0/0] e5"});
    {
        Builder::Input input = standardInput();
        addColumn(input, 0, 0.25f);
        addColumn(input, 480 + 10, 0.25f);  // a gap of 10 ticks = 1/192 of a whole note
        // Written, such a sliver became an eighth rest and shifted everything after it.
        cases.push_back({"a gap smaller than any value is no rest", input, "4/4 [4:0/0 4:0/0] e5"});
    }
    {
        Builder::Input input = standardInput();
        input.columns.push_back({{5, 0, 0.26f, 0, 499}});  // a quarter and a sliver
        input.columns.push_back({{5, 1, 0.005f, 499, 509}});  // a note shorter than any value
        input.columns.push_back({{5, 2, 0.25f, 509, 989}});
        cases.push_back({"slivers of notes: a tail goes into what follows, a whole short note is the shortest value",
                         input, "4/4 [4:0/0 64t:0/1 4:0/2] e5"});
        input.columns[1] = {{5, 1, 0.0f, 499, 499}};
        cases.push_back({"a note of no length is written all the same", input, "4/4 [4:0/0 64t:0/1 4:0/2] e5"});
    }
    {
        // A bar filled to 95/96 of its length has room for one triplet sixty-fourth: the bar
        // is filled, here by the triplet thirty-second before it ending a unit late as a
        // thirty-second, and the rest or note that goes on starts the next bar whole. (The
        // bar used to be closed a sliver short, and every later note came early elsewhere.)
        const Builder::Input almostFull = columnsOf({0.5f, 0.25f, 0.125f, 0.0625f, 1.0f / 32.0f, 1.0f / 48.0f});
        const char* const firstBar = "4/4 [2:0/0 4:0/0 8:0/0 16:0/0 32:0/0 32:0/0] e0 | ";
        Builder::Input rest = almostFull;
        addColumn(rest, 1900 + 20 + 960, 0.25f);  // after a sliver and a half-note rest
        addColumn(rest, 3360, 0.25f);
        cases.push_back({"a rest after a bar filled to a sliver", rest, std::string(firstBar) + "4/4 [r2 4:0/0 4:0/0] e5"});
        Builder::Input note = almostFull;
        addColumn(note, 1900, 0.5f + 1.0f / 96.0f);  // a sliver and a half note
        addColumn(note, 2880, 0.25f);
        cases.push_back({"a note after a bar filled to a sliver", note, std::string(firstBar) + "4/4 [2:0/0 4:0/0] e5"});
    }
    {
        Builder::Input input = standardInput();
        addColumn(input, 960, 0.25f);  // the first note starts on beat 3
        cases.push_back({"a late start begins with rests", input, "4/4 [r2 4:0/0] e5"});
    }
    {
        Builder::Input input = standardInput();
        input.columns.push_back({{0, 0, 0.25f, 0, 480}, {1, 2, 0.125f, 0, 240}, {2, 2, 1.0f, 0, 1920}});
        cases.push_back({"the first note's length governs a chord", input, "4/4 [4:5/0,4/2,3/2] e5"});
    }
    {
        Builder::Input input = columnsOf({0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
        input.timeSignatures.push_back({3, 4, 1920});
        cases.push_back({"a meter change takes effect at the bar line it falls on", input,
                         "4/4 [4:0/0 4:0/0 4:0/0 4:0/0] e0 | 3/4 [4:0/0 4:0/0 4:0/0] e5"});
    }
    {
        // The change at tick 1920 falls inside a note tied across the bar line: the bar that
        // begins there is in 3/4 all the same, and so are the later ones.
        Builder::Input input = columnsOf({0.75f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f});
        input.timeSignatures.push_back({3, 4, 1920});
        cases.push_back({"a meter change inside a tied note", input,
                         "4/4 [2.:0/0 4:0/0] e0 | 3/4 [4:0/0~ 4:0/0 4:0/0] e0 | 3/4 [4:0/0 4:0/0] e5"});
    }
    {
        Builder::Input input = columnsOf({0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
        input.timeSignatures.push_back({3, 4, 1920});
        input.timeSignatures.push_back({2, 4, 1920});
        cases.push_back({"of two changes at one tick the later holds", input,
                         "4/4 [4:0/0 4:0/0 4:0/0 4:0/0] e0 | 2/4 [4:0/0 4:0/0] e5"});
    }
    {
        Builder::Input input = columnsOf({0.25f});
        input.timeSignatures.clear();
        input.hasTempo = false;
        cases.push_back({"no meter at all is 4/4", input, "4/4 [4:0/0] e5"});
    }
    {
        Builder::Input input = standardInput();
        addColumn(input, 4000, 0.25f);  // the first note comes after a meter change
        input.timeSignatures.push_back({3, 4, 1920});
        input.timeSignatures.push_back({6, 8, 9000});
        // Bars closed while the last column is written (its rests too) end with a fine.
        // The rests from tick 0 keep the bars of the music: a 4/4 bar, then 3/4 bars.
        cases.push_back({"a first note after a meter change", input,
                         "4/4 [r1] e5 | 3/4 [r2.] e5 | 3/4 [r2t 4:0/0] e5"});
    }
    {
        Builder::Input input = columnsOf({0.25f, 0.75f});
        cases.push_back({"a last note that ends on the bar line adds no empty bar", input, "4/4 [4:0/0 2.:0/0] e5"});
    }
    {
        Builder::Input input = columnsOf({0.75f, 0.5f});
        cases.push_back({"a last note over the bar line closes both bars with a fine", input,
                         "4/4 [2.:0/0 4:0/0] e5 | 4/4 [4:0/0~] e5"});
    }

    for (const Case& c : cases)
        EXPECT_EQ(c.expected, build(c.input)) << c.name;
}

TEST(ExportBuilder, StringsTuningTempoAndHeader) {
    quarvel::test::capturedMessages().clear();
    {
        Builder::Input input = columnsOf({0.25f});
        input.title = wxT("My song");
        input.lyrics = wxT("words");
        const auto document = Builder::Build(input);
        ASSERT_TRUE(document);
        const PowerTabFileHeader& header = document->GetHeaderConstRef();
        EXPECT_TRUE(header.IsSong());
        PowerTabFileHeader expected;
        expected.SetSongTitle(L"My song");
        expected.SetSongLyrics(L"words");
        expected.SetSongCopyright(L"Tablature made with Quarvel, by the Quarvel developers (c) 2014");
        EXPECT_TRUE(header == expected);  // the defaults: a song of this year's album
        const Score& score = *document->GetGuitar2Score();
        EXPECT_EQ(wxT("E A D G B E"), score.GetGuitar2(0)->GetTuningSpelling());
        EXPECT_EQ(120u, score.GetTempoMarker(0)->GetBeatsPerMinute());
        EXPECT_EQ(1u, score.GetGuitar2InCount());
        EXPECT_EQ(0u, document->GetBassScore()->GetSystemCount());
    }
    {
        Builder::Input input = columnsOf({0.25f});
        input.hasTempo = false;
        EXPECT_EQ(120u, Builder::Build(input)->GetGuitar2Score()->GetTempoMarker(0)->GetBeatsPerMinute());
        input.hasTempo = true;
        input.firstTempoBpm = 96.7f;
        EXPECT_EQ(96u, Builder::Build(input)->GetGuitar2Score()->GetTempoMarker(0)->GetBeatsPerMinute());
    }
    EXPECT_TRUE(quarvel::test::capturedMessages().messages().empty());

    // A tempo Power Tab cannot hold is written as the nearest one it can, with a warning.
    for (const auto& [tempo, written] : {std::pair<float, unsigned>{30.0f, 40u}, {500.0f, 300u}}) {
        quarvel::test::capturedMessages().clear();
        Builder::Input input = columnsOf({0.25f});
        input.firstTempoBpm = tempo;
        EXPECT_EQ(written, Builder::Build(input)->GetGuitar2Score()->GetTempoMarker(0)->GetBeatsPerMinute());
        ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
        EXPECT_EQ(wxT("Warning"), quarvel::test::capturedMessages().messages()[0].caption);
    }

    // Three strings: a three-note tuning and a three-line staff; string numbers from the top.
    {
        Builder::Input input = standardInput();
        input.openNotes = {43, 50, 59};
        input.columns.push_back({{0, 1, 0.25f, 0, 480}, {2, 3, 0.25f, 0, 480}});
        const auto document = Builder::Build(input);
        ASSERT_TRUE(document);
        EXPECT_EQ(wxT("G D B"), document->GetGuitar2Score()->GetGuitar2(0)->GetTuningSpelling());
        EXPECT_EQ("4/4 [4:2/1,0/3] e5", describeScore(*document->GetGuitar2Score()));
        EXPECT_EQ(3, document->GetGuitar2Score()->GetSystem(0)->GetStaff(0)->GetTablatureStaffType());
    }

    // One or two strings: no document, the tuning error.
    for (int strings : {1, 2}) {
        quarvel::test::capturedMessages().clear();
        Builder::Input input = columnsOf({0.25f});
        input.openNotes.resize(static_cast<size_t>(strings));
        EXPECT_FALSE(Builder::Build(input));
        ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
        EXPECT_EQ(wxT("PowerTab export error: unable to set tuning. Aborting."),
                  quarvel::test::capturedMessages().messages()[0].text);
    }

    // An open string outside the MIDI range: the tuning is refused.
    {
        quarvel::test::capturedMessages().clear();
        Builder::Input input = columnsOf({0.25f});
        input.openNotes[5] = 200;
        EXPECT_FALSE(Builder::Build(input));
        ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
        EXPECT_EQ(wxT("Unable to set the PowerTab tuning, aborting."), quarvel::test::capturedMessages().messages()[0].text);
    }
}

TEST(ExportBuilder, NotesTheFileCannotHoldAreLeftOutWithAWarning) {
    // Nine strings: the file keeps the seven highest; notes on the two lowest, and a fret
    // above 29, are left out (a column left with no note keeps its time as a rest).
    quarvel::test::capturedMessages().clear();
    Builder::Input input = standardInput();
    input.openNotes = {23, 28, 33, 38, 43, 47, 52, 57, 62};
    input.columns.push_back({{0, 3, 0.25f, 0, 480}, {8, 1, 0.25f, 0, 480}, {2, 5, 0.25f, 0, 480}});
    input.columns.push_back({{1, 0, 0.25f, 480, 960}});
    input.columns.push_back({{8, 30, 0.25f, 960, 1440}});
    const auto document = Builder::Build(input);
    ASSERT_TRUE(document);
    EXPECT_EQ("4/4 [4:0/1,6/5 r4 r4] e5", describeScore(*document->GetGuitar2Score()));
    const Tuning& tuning = document->GetGuitar2Score()->GetGuitar2(0)->GetTuning();
    ASSERT_EQ(7u, tuning.GetStringCount());
    EXPECT_EQ(62, tuning.GetNote(0));  // highest string first
    EXPECT_EQ(33, tuning.GetNote(6));
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    EXPECT_TRUE(quarvel::test::capturedMessages().messages()[0].text.Contains(wxT("3 note(s)")));
}

TEST(ExportBuilder, ReadsTheTabDocument) {
    TablatureDocument tab;
    tab.setTimeDivision(480);
    Guitar bass(4, 20);
    bass.setTuning(28, 33, 38, 43);
    tab.setInstrument(&bass);
    tab.setInstrumentName(wxT("Bass (4 strings)"));
    addSingle(tab, 0, 3, 0.5f, 0, 960);
    addChord(tab, {{3, 2}, {2, 2}}, 0.5f, 960, 1920);
    const Builder::Input input = Builder::FromTablature(tab);
    EXPECT_EQ((std::vector<int>{28, 33, 38, 43}), input.openNotes);
    ASSERT_EQ(2u, input.columns.size());
    EXPECT_EQ(2u, input.columns[1].size());
    EXPECT_TRUE(input.timeSignatures.empty());  // an unset map: the builder uses 4/4
    EXPECT_EQ("4/4 [2:3/3 2:0/2,1/2] e5", build(input));
}

TEST(ExportBuilder, EveryBarHoldsItsMeterAndEveryNoteStartsInPlace) {
    // Played lengths and gaps of any tick count, under meter changes anywhere (taken at the
    // next bar line), at time divisions whose triplet sixty-fourth is a whole, a fractional
    // and an odd number of ticks. No note is shorter than a triplet sixty-fourth, so each
    // can start within a unit and a half of its tick.
    for (const int division : {480, 96, 89, 1000}) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << "division " << division << ", seed " << seed);
            std::mt19937 random(seed);
            auto ticks = [&](int from, int to) { return static_cast<long>(from + static_cast<int>(random() % (to - from + 1))); };
            Builder::Input input = standardInput();
            input.timeDivision = division;
            input.timeSignatures = {{4, 4, 0}, {3, 4, 5 * division}, {7, 8, 11 * division + 7}, {5, 4, 19 * division}};
            const long unit = (division + 23) / 24;
            long tick = ticks(0, division);
            std::vector<long> starts;
            while (starts.size() < 80) {
                const long length = ticks(static_cast<int>(unit), 2 * division);
                input.columns.push_back({{static_cast<int>(starts.size() % 6), 1, length / (4.0f * division), tick, tick + length}});
                starts.push_back(tick);
                tick += length + (random() % 3 == 0 ? ticks(0, division / 2) : 0);
            }
            const auto document = Builder::Build(input);
            ASSERT_TRUE(document);
            const WrittenScore written = readWrittenScore(*document->GetGuitar2Score());
            ASSERT_EQ(written.onsets.size(), starts.size());
            for (size_t n = 0; n < starts.size(); ++n) {
                const long long at = written.onsets[n].at;
                // |at / 5760 - tick / (4 division)| <= 1.5 / 96
                EXPECT_LE(std::llabs(at * 4 * division - starts[n] * kUnitsPerWhole), 90LL * 4 * division)
                    << "note " << n << " at " << at << "/5760, its tick " << starts[n];
            }
            for (size_t b = 0; b + 1 < written.bars.size(); ++b) {
                EXPECT_EQ(written.bars[b].filled, written.bars[b].meter) << "bar " << b;
            }
        }
    }
}

TEST(ExportBuilder, NotesOfOneMomentShareItsPositionAndUnplacedNotesAreLeftOut) {
    auto impossible = [](long start) { return Builder::ColumnNote{0, 0, 0.25f, start, start + 480, true}; };
    {
        // Ten notes of a chord in one column, its last two in a column of their own at the same
        // tick: one moment, one position. The second column's note on a free string joins it,
        // the one on a string already held is left out; no string could play six of the chord.
        quarvel::test::capturedMessages().clear();
        Builder::Input input = standardInput();
        std::vector<Builder::ColumnNote> chord;
        for (int string = 0; string < 4; ++string)
            chord.push_back({string, 2, 0.25f, 0, 480});
        for (int k = 0; k < 6; ++k)
            chord.push_back(impossible(0));
        input.columns.push_back(chord);
        input.columns.push_back({{4, 1, 0.25f, 0, 480}, {0, 3, 0.25f, 0, 480}});
        for (long tick = 480; tick < 1920; tick += 480)
            addColumn(input, tick, 0.25f);
        EXPECT_EQ("4/4 [4:5/2,4/2,3/2,2/2,1/1 4:0/0 4:0/0 4:0/0] e5", build(input));
        ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
        const wxString text = quarvel::test::capturedMessages().messages()[0].text;
        EXPECT_TRUE(text.Contains(wxT("6 note(s) that no string could play"))) << text;
        EXPECT_TRUE(text.Contains(wxT("1 note(s) on a string that another note of the same chord already holds"))) << text;
    }
    {
        // Without a time division the ticks still say which columns start together: the
        // chord and its overflow column stay one moment, as the page draws them.
        Builder::Input input = standardInput();
        input.timeDivision = 0;
        std::vector<Builder::ColumnNote> chord;
        for (int string = 0; string < 4; ++string)
            chord.push_back({string, 2, 0.25f, 0, 480});
        input.columns.push_back(chord);
        input.columns.push_back({{4, 1, 0.25f, 0, 480}});
        addColumn(input, 480, 0.25f);
        EXPECT_EQ("4/4 [4:5/2,4/2,3/2,2/2,1/1 4:0/0] e5", build(input));
    }
    {
        // A column of unplaced notes only keeps its time as a rest.
        Builder::Input input = standardInput();
        addColumn(input, 0, 0.25f);
        input.columns.push_back({impossible(480), impossible(480)});
        addColumn(input, 960, 0.5f);
        EXPECT_EQ("4/4 [4:0/0 r4 2:0/0] e5", build(input));
    }
}

TEST(ExportBuilder, EveryMeterKeepsItsBarLengthOrTheWarningNamesIt) {
    // A meter the file cannot hold as it stands (1 to 32 beats of a half note down to a
    // thirty-second) is written as the meter of the same bar length whose beat amount is
    // nearest; where the file has none, its bars are written in 4/4 and the warning names
    // both. Each case holds one note two bars and a thirty-second long.
    struct MeterCase {
        int numerator, denominator;
        const char* written;  // 4/4 for a bar length no meter of the file has
    };
    const MeterCase cases[] = {
        {4, 4, "4/4"},   {6, 8, "6/8"},   {32, 2, "32/2"},  {2, 1, "4/2"},   {3, 1, "6/2"},
        {40, 4, "20/2"}, {34, 4, "17/2"}, {40, 8, "20/4"},  {64, 16, "32/8"}, {6, 64, "3/32"},
        {7, 64, "4/4"},  {33, 4, "4/4"},  {17, 1, "4/4"},   {65, 8, "4/4"},  {5, 6, "4/4"},
    };
    for (const MeterCase& c : cases) {
        const std::string meter = std::to_string(c.numerator) + "/" + std::to_string(c.denominator);
        SCOPED_TRACE(meter);
        quarvel::test::capturedMessages().clear();
        Builder::Input input = standardInput();
        input.timeSignatures = {{c.numerator, c.denominator, 0}};
        const float length = 2.0f * static_cast<float>(c.numerator) / static_cast<float>(c.denominator) + 1.0f / 32.0f;
        addColumn(input, 0, length);
        const auto document = Builder::Build(input);
        ASSERT_TRUE(document);
        const Score& score = *document->GetGuitar2Score();
        EXPECT_EQ(c.written, score.GetSystem(0)->GetStartBarRef().GetTimeSignature2Ref().GetText(2).ToStdString());
        const WrittenScore written = readWrittenScore(score);
        const bool kept = meter == c.written || std::string(c.written) != "4/4";
        const long long bar = kept ? kUnitsPerWhole * c.numerator / c.denominator : kUnitsPerWhole;
        size_t otherBars = 0;  // every bar but the last holds exactly the bar length
        for (size_t b = 0; b + 1 < written.bars.size(); ++b)
            otherBars += written.bars[b].meter != bar || written.bars[b].filled != bar ? 1 : 0;
        EXPECT_EQ(0u, otherBars) << "bars of " << bar << " units expected, the first holds " << written.bars[0].filled;
        if (kept) {
            EXPECT_EQ(3u, written.bars.size());
            EXPECT_TRUE(quarvel::test::capturedMessages().messages().empty());
        } else {
            ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
            const wxString text = quarvel::test::capturedMessages().messages()[0].text;
            EXPECT_TRUE(text.Contains(wxString::FromUTF8(meter)) && text.Contains(wxT("4/4"))) << text;
        }
    }
}

TEST(ExportBuilder, TheWarningNamesEachMeterWrittenInCommonTimeOnceInTheOrderMet) {
    // Bar-long changes among three meters no Power Tab meter holds, each bar one whole note.
    const int meters[][2] = {{33, 4}, {7, 64}, {33, 4}, {7, 64}, {5, 6}, {33, 4}, {5, 6}};
    quarvel::test::capturedMessages().clear();
    Builder::Input input = standardInput();
    input.timeSignatures.clear();
    long tick = 0;
    for (const auto& meter : meters) {
        input.timeSignatures.push_back({meter[0], meter[1], tick});
        addColumn(input, tick, 1.0f);
        tick += 4 * 480;
    }
    const auto document = Builder::Build(input);
    ASSERT_TRUE(document);
    EXPECT_EQ(std::size(meters), document->GetGuitar2Score()->GetSystemCount());
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    const wxString text = quarvel::test::capturedMessages().messages()[0].text;
    EXPECT_TRUE(text.Contains(wxT("No bar of the Power Tab file carries the music's meter(s) 33/4, 7/64, 5/6. A Power "
                                  "Tab meter has 1 to 32 beats of a half note down to a thirty-second, and where none "
                                  "has the bar length of the music's meter, the bars were written in 4/4.")))
        << text;
    EXPECT_FALSE(text.Contains(wxT("another change"))) << "every change took a bar: " << text;
}

namespace {

struct WrittenMeter {
    int numerator, denominator;
    bool operator==(const WrittenMeter& other) const {
        return numerator == other.numerator && denominator == other.denominator;
    }
};

std::string meterText(const WrittenMeter& meter) {
    return std::to_string(meter.numerator) + "/" + std::to_string(meter.denominator);
}

// The meters a warning names ("... meter(s) 3/4, 5/6." ), or none.
std::vector<std::string> namedMeters(const wxString& warning) {
    const wxString lead = wxT("No bar of the Power Tab file carries the music's meter(s) ");
    const int at = warning.Find(lead);
    if (at == wxNOT_FOUND)
        return {};
    const wxString list = warning.Mid(static_cast<size_t>(at) + lead.length()).BeforeFirst(wxT('.'));
    std::vector<std::string> named;
    for (const wxString& meter : wxSplit(list, wxT(','))) named.push_back(meter.Strip(wxString::both).ToStdString());
    return named;
}

} // namespace

TEST(ExportBuilder, TheWarningNamesEveryMeterNoWrittenBarCarries) {
    // A meter no Power Tab meter matches in bar length is written in 4/4 bars, and a change
    // that falls inside a bar waits for its bar line, where a later change may come first:
    // either way no bar carries it, and the warning must name it, once, in the order met.
    struct MeterCase {
        const char* name;
        std::vector<Builder::MeterChange> meters;
        long end;                        // of the music
        bool oneNoteEach;                // one note from each change to the next, else eighths
        std::vector<std::string> named;  // the meters no bar carries; empty: not checked
        std::vector<std::string> bars;   // the meters of the written bars, each once; empty: not checked
    };
    std::vector<MeterCase> cases;
    // 33/4 and 7/64 have no Power Tab meter of their length; the 7/64 changes fall inside the
    // 4/4 bars written for 33/4 and are replaced before the next bar line.
    cases.push_back({"7/64 inside the 4/4 bars written for 33/4",
                     {{4, 4, 0}, {33, 4, 1920}, {7, 64, 17760}, {3, 8, 19200}, {33, 4, 19920}, {7, 64, 35760},
                      {5, 4, 37200}, {4, 4, 39600}},
                     41520, false, {"33/4", "7/64"}, {"4/4", "3/8", "5/4"}});
    // Meters of one bar length under other names, a 640-tick note each: two bars of 4/4.
    cases.push_back({"one bar length under three names", {{1, 3, 0}, {2, 6, 640}, {4, 12, 1280}, {1, 3, 1920}}, 2560,
                     true, {"1/3", "2/6", "4/12"}, {"4/4"}});
    // A meter the file holds can be replaced before a bar line too.
    cases.push_back({"3/4 replaced inside a bar", {{4, 4, 0}, {3, 4, 480}, {2, 4, 960}}, 4800, false, {"3/4"},
                     {"4/4", "2/4"}});
    cases.push_back({"a change inside the last bar", {{4, 4, 0}, {3, 4, 2400}}, 2880, false, {"3/4"}, {"4/4"}});
    // n/5 for n = 1 to 128, each one bar of its own length (those of n a multiple of 5 up to
    // 80 have a Power Tab meter of their length).
    {
        MeterCase fifths{"n/5 for n = 1 to 128", {}, 0, true, {}, {}};
        for (int n = 1; n <= 128; ++n) {
            fifths.meters.push_back({n, 5, fifths.end});
            fifths.end += 1920L * n / 5;
        }
        cases.push_back(fifths);
    }

    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.name);
        quarvel::test::capturedMessages().clear();
        Builder::Input input = standardInput();
        input.timeSignatures = c.meters;
        for (size_t m = 0; c.oneNoteEach && m < c.meters.size(); ++m) {
            const long from = c.meters[m].tick, to = m + 1 < c.meters.size() ? c.meters[m + 1].tick : c.end;
            addColumn(input, from, static_cast<float>(to - from) / 1920.0f);
        }
        for (long tick = 0; !c.oneNoteEach && tick < c.end; tick += 240) addColumn(input, tick, 0.125f);
        const std::string path = quarvel::test::makeTempDir() + "/meters.ptb";
        ASSERT_TRUE(Builder::Export(input, wxString::FromUTF8(path)));

        // What the written file's bars carry, read back by the document loader.
        PowerTabDocument document;
        ASSERT_TRUE(document.Load(wxString::FromUTF8(path).wc_str()));
        const Score& score = *document.GetGuitar2Score();
        std::vector<WrittenMeter> carried;
        for (size_t s = 0; s < score.GetSystemCount(); ++s) {
            wxUint8 beats = 0, amount = 0;
            score.GetSystem(static_cast<wxUint32>(s))->GetStartBarRef().GetTimeSignature2Ref().GetMeter(beats, amount);
            const WrittenMeter meter{beats, amount};
            if (std::find(carried.begin(), carried.end(), meter) == carried.end())
                carried.push_back(meter);
        }
        std::vector<std::string> carriedTexts;
        for (const WrittenMeter& meter : carried) carriedTexts.push_back(meterText(meter));
        if (!c.bars.empty()) {
            EXPECT_EQ(c.bars, carriedTexts);
        }
        // A bar carries a meter that it holds, or, for a meter Power Tab cannot hold as it
        // stands, one of its bar length.
        std::vector<std::string> lost;
        for (const Builder::MeterChange& change : c.meters) {
            const WrittenMeter meter{change.numerator, change.denominator};
            const bool heldAsItStands = meter.numerator >= 1 && meter.numerator <= 32 && meter.denominator >= 2 &&
                                        meter.denominator <= 32 && (meter.denominator & (meter.denominator - 1)) == 0;
            const bool isCarried = std::any_of(carried.begin(), carried.end(), [&](const WrittenMeter& bar) {
                return bar == meter ||
                       (!heldAsItStands && bar.numerator * meter.denominator == meter.numerator * bar.denominator);
            });
            if (!isCarried && std::find(lost.begin(), lost.end(), meterText(meter)) == lost.end())
                lost.push_back(meterText(meter));
        }
        if (!c.named.empty()) {
            EXPECT_EQ(c.named, lost) << "the case expects other bars";
        }
        const std::vector<quarvel::test::ShownMessage>& shown = quarvel::test::capturedMessages().messages();
        EXPECT_EQ(1u, shown.size());
        const wxString text = shown.empty() ? wxString() : shown[0].text;
        EXPECT_EQ(lost, namedMeters(text)) << text;
    }
}

TEST(ExportBuilder, MetersOutsideTheMusicAreNotNamed) {
    // A part cut out of a longer piece keeps the whole meter map, shifted: changes before its
    // start and after its end are no meters of its music, whatever the file holds.
    quarvel::test::capturedMessages().clear();
    Builder::Input input = standardInput();
    input.timeSignatures = {{7, 64, -3840}, {33, 4, -1920}, {4, 4, 0}, {1, 3, 3840}, {5, 6, 9600}};
    for (long tick = 0; tick < 3840; tick += 480) addColumn(input, tick, 0.25f);
    const auto document = Builder::Build(input);
    ASSERT_TRUE(document);
    EXPECT_EQ("4/4", describeScore(*document->GetGuitar2Score()).substr(0, 3));
    EXPECT_TRUE(quarvel::test::capturedMessages().messages().empty())
        << quarvel::test::capturedMessages().messages()[0].text;
}

TEST(ExportBuilder, TheWarningCountsGapsAndNotesLongerThanTheExportWrites) {
    // Ticks give the time: a gap and two notes longer than 1024 whole notes, and a gap and a
    // note just within it.
    const long wholeNote = 4 * 480, longest = 1024 * wholeNote;
    quarvel::test::capturedMessages().clear();
    Builder::Input input = standardInput();
    addColumn(input, 0, 0.25f);
    const long longGapEnd = 480 + longest + wholeNote;
    input.columns.push_back({{5, 1, 1100.0f, longGapEnd, longGapEnd + longest + 480}});
    const long next = input.columns.back()[0].endTick + longest;  // a gap of exactly the longest
    input.columns.push_back({{5, 2, 1024.0f, next, next + longest}});
    input.columns.push_back({{5, 3, 2000.0f, next + longest, next + 3 * longest}});
    const auto document = Builder::Build(input);
    ASSERT_TRUE(document);
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    const wxString text = quarvel::test::capturedMessages().messages()[0].text;
    EXPECT_TRUE(text.Contains(wxT("3 rest(s) or note(s) longer than 1024 whole notes were shortened"))) << text;
    // Each of the three is written as 1024 whole notes.
    const long long quarter = kUnitsPerWhole / 4, most = 1024 * kUnitsPerWhole;
    std::vector<long long> onsets;
    for (const auto& onset : readWrittenScore(*document->GetGuitar2Score()).onsets) onsets.push_back(onset.at);
    EXPECT_EQ((std::vector<long long>{0, quarter + most, quarter + 3 * most, quarter + 4 * most}), onsets);
}

TEST(ExportBuilder, ABarOfMoreValuesThanAPowerTabBarNumbersIsNamed) {
    // A bar of 40/4 (written as 20/2) in thirty-seconds: 320 values, where a Power Tab bar
    // numbers 256.
    quarvel::test::capturedMessages().clear();
    Builder::Input input = standardInput();
    input.timeSignatures = {{40, 4, 0}};
    for (long tick = 0; tick < 40 * 480; tick += 60)
        addColumn(input, tick, 1.0f / 32.0f);
    const auto document = Builder::Build(input);
    ASSERT_TRUE(document);
    ASSERT_EQ(1u, document->GetGuitar2Score()->GetSystemCount());
    EXPECT_EQ(320u, document->GetGuitar2Score()->GetSystem(0)->GetStaff(0)->GetPositionCount(0));
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    EXPECT_TRUE(quarvel::test::capturedMessages().messages()[0].text.Contains(wxT("1 bar(s) hold more than the 256")));
}
