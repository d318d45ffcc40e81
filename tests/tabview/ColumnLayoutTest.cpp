// The walk through the columns: values, ties, bar lines, rests, chords, ledger lines,
// fret numbers, time-signature changes and system breaks.
#include <gtest/gtest.h>

#include <climits>

#include "tabview/MusicGlyphs.h"
#include "tabview/PageLayout.h"
#include "tabview/RecordingCanvas.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;
using Call = RecordingCanvas::Call;

namespace {


RecordingCanvas render(const TablatureDocument& doc, RenderingMode mode = RENDER_SCREEN, int width = 800) {
    RecordingCanvas canvas;
    int height = 0;
    renderBetweenCoords(canvas, doc, 0, mode == RENDER_PRINT ? 1045 : INT_MAX, mode, width, 0, height);
    return canvas;
}

// Note, rest and sharp glyphs in drawing order (the clef left out).
std::vector<Call> music(const RecordingCanvas& canvas) {
    std::vector<Call> out;
    for (const Call& c : canvas.glyphs()) {
        if (c.font == FontRole::Note) out.push_back(c);
    }
    return out;
}

std::vector<Call> ties(const RecordingCanvas& canvas) {
    std::vector<Call> out;
    for (const Call& c : canvas.glyphs()) {
        if (c.letter == 'U') out.push_back(c);
    }
    return out;
}

std::vector<Call> frets(const RecordingCanvas& canvas) {
    std::vector<Call> out;
    for (const Call& c : canvas.texts()) {
        if (c.font == FontRole::Fret) out.push_back(c);
    }
    return out;
}

// x of the staff part of every bar line (black, from 150 to 182 of its system).
std::vector<int> barLineXs(const RecordingCanvas& canvas) {
    std::vector<int> out;
    for (const Call& c : canvas.lines()) {
        if (c.pen == PenRole::Black && c.x == c.x2 && c.x != 25 && c.y2 - c.y == 32) out.push_back(c.x);
    }
    return out;
}

// Short grey lines: ledger lines, as their y. Each reaches past both sides of its note's
// head, which covers x + 1 to x + 12 of the note at x (106 for the first column).
std::vector<int> ledgerLines(const RecordingCanvas& canvas) {
    std::vector<int> out;
    for (const Call& c : canvas.lines()) {
        if (c.pen == PenRole::Grey && c.y == c.y2 && c.x2 - c.x < 40) {
            EXPECT_LT(c.x, 106);
            EXPECT_GT(c.x2, 106 + 13);
            out.push_back(c.y);
        }
    }
    return out;
}

// The glyph letters; a chord's head without stem shows as '*' (black) or 'o' (hollow).
std::string letters(const std::vector<Call>& calls) {
    std::string s;
    for (const Call& c : calls) {
        if (c.letter == MusicGlyphs::kBlackHead) {
            s += '*';
        } else if (c.letter == MusicGlyphs::kHollowHead) {
            s += 'o';
        } else {
            s += static_cast<char>(c.letter);
        }
    }
    return s;
}

// Black vertical lines other than the bracket and bar lines: chord stems, as x, top, bottom.
std::vector<std::vector<int>> chordStems(const RecordingCanvas& canvas) {
    std::vector<std::vector<int>> out;
    for (const Call& c : canvas.lines()) {
        if (c.pen == PenRole::Black && c.x == c.x2 && c.x != 25 && c.y2 - c.y != 32 && c.y < 215) {
            out.push_back({c.x, c.y, c.y2});
        }
    }
    return out;
}

// The digits of the time signatures after the first one (which stands at x 63).
std::vector<Call> meterChangeDigits(const RecordingCanvas& canvas) {
    std::vector<Call> out;
    for (const Call& c : canvas.texts()) {
        if (c.font == FontRole::TimeSig && c.x != 63) out.push_back(c);
    }
    return out;
}

// How far the first system was moved down: its top staff line stands at 150 otherwise.
int systemShift(const RecordingCanvas& canvas) {
    for (const Call& c : canvas.lines()) {
        if (c.pen == PenRole::Grey && c.y == c.y2 && c.x == 25 && c.x2 > 500) return c.y - 150;
    }
    return 0;
}

} // namespace

TEST(ColumnLayout, ANoteAcrossABarIsCutAndTied) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 0, 2 * kQuarter});                 // half note
    addSingle(doc, {3, 2, 2 * kQuarter, 2 * kQuarter + 6 * kQuarter});  // 1.5 from bar position 0.5
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    EXPECT_EQ(letters(glyphs), "hhw");
    EXPECT_EQ(glyphs[1].x, 144);
    EXPECT_EQ(glyphs[2].x, 208);
    const auto tied = ties(canvas);
    ASSERT_EQ(tied.size(), 1u);
    EXPECT_EQ(tied[0].font, FontRole::BarTie);
    EXPECT_EQ(tied[0].x, 154);
    EXPECT_EQ(tied[0].y, glyphs[1].y + 19);
    EXPECT_EQ(barLineXs(canvas), (std::vector<int>{197, 274}));
    // The fret number is written once, under the first piece.
    ASSERT_EQ(frets(canvas).size(), 2u);
    EXPECT_EQ(frets(canvas)[1].x, 144);
}

TEST(ColumnLayout, FiveQuartersFromABarStart) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 0, 5 * kQuarter});
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    EXPECT_EQ(letters(glyphs), "wq");
    EXPECT_EQ(glyphs[1].x, 106 + 51 + 26);
    EXPECT_EQ(barLineXs(canvas).front(), 172);
    ASSERT_EQ(ties(canvas).size(), 1u);
    EXPECT_EQ(ties(canvas)[0].font, FontRole::BarTie);
}

TEST(ColumnLayout, DottedValuesFitWhole) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 0, 3 * kQuarter});
    addSingle(doc, {3, 2, 3 * kQuarter, 4 * kQuarter});
    const auto glyphs = music(render(doc));
    EXPECT_EQ(letters(glyphs), "dq");
    EXPECT_EQ(glyphs[1].x, 106 + 44);
}

TEST(ColumnLayout, AChordSharesOneX) {
    TablatureDocument doc;
    prepare(doc);
    addChord(doc, {{0, 3, 0, kQuarter}, {2, 2, 0, kQuarter}, {4, 1, 0, kQuarter}});
    addSingle(doc, {3, 2, kQuarter, 2 * kQuarter});
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    // The highest note (written C5, glyph y 119) carries the stem; the others show their
    // heads (glyph y 159 and 139), joined to it at x + 9 from head centre to head centre.
    ASSERT_EQ(letters(glyphs), "**qq");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(glyphs[i].x, 106);
    EXPECT_EQ(glyphs[3].x, 137);
    EXPECT_EQ(chordStems(canvas), (std::vector<std::vector<int>>{{115, 162, 202}, {115, 162, 182}}));
    const auto numbers = frets(canvas);
    ASSERT_EQ(numbers.size(), 4u);
    const int strings[] = {0, 2, 4};
    const char* texts[] = {"3", "2", "1"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i].x, 106);
        EXPECT_EQ(numbers[i].y, 210 + 10 * (6 - strings[i]));
        EXPECT_EQ(numbers[i].text, texts[i]);
    }

    // A column lasts as long as its longest note, and so do all its notes (one staff shows one
    // duration per column); whole notes have no stem to share; half notes share theirs.
    const struct {
        long lowerEnd, upperEnd;
        const char* letters;
        size_t stems;
    } chords[] = {{2 * kQuarter, kQuarter, "oh", 1}, {kWhole, kWhole, "ww", 0}, {2 * kQuarter, 2 * kQuarter, "oh", 1}};
    for (const auto& chord : chords) {
        SCOPED_TRACE(chord.letters);
        TablatureDocument other;
        prepare(other);
        addChord(other, {{0, 3, 0, chord.lowerEnd}, {4, 1, 0, chord.upperEnd}});
        const RecordingCanvas otherCanvas = render(other);
        EXPECT_EQ(letters(music(otherCanvas)), chord.letters);
        EXPECT_EQ(chordStems(otherCanvas).size(), chord.stems);
    }
}

TEST(ColumnLayout, ChordNotesATickShortOfAValueStillShareTheBar) {
    // As MIDI files often have them: each note ends a tick before the next chord.
    TablatureDocument doc;
    prepare(doc);
    for (long start = 0; start < 5 * kQuarter; start += kQuarter) {
        addChord(doc, {{0, 3, start, start + kQuarter - 1}, {2, 2, start, start + kQuarter - 1},
                       {4, 1, start, start + kQuarter - 1}});
    }
    const RecordingCanvas canvas = render(doc);
    EXPECT_EQ(letters(music(canvas)), "**q**q**q**q**q");
    // After the fourth chord, once for every note that fills the bar, over each other.
    EXPECT_EQ(barLineXs(canvas), std::vector<int>(3, 106 + 4 * 31 + 15));
}

TEST(ColumnLayout, GapsBecomeRests) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 2 * kQuarter, 3 * kQuarter});  // a half rest first
    addSingle(doc, {3, 2, 4 * kQuarter, 5 * kQuarter});  // a quarter rest in between
    const auto glyphs = music(render(doc));
    ASSERT_EQ(letters(glyphs), "HqQq");
    EXPECT_EQ(glyphs[0].x, 106);
    EXPECT_EQ(glyphs[0].y, 129);
    EXPECT_EQ(glyphs[1].x, 106 + 38);
    EXPECT_EQ(glyphs[2].x, 106 + 38 + 31);
    EXPECT_EQ(glyphs[2].y, 129);
    EXPECT_EQ(glyphs[3].x, 106 + 38 + 31 + 31 + 26);  // the rest filled the bar
}

TEST(ColumnLayout, AColumnWithoutNotesTakesNoRoom) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 0, kQuarter});
    doc.beginChord();
    doc.endChord();
    addSingle(doc, {3, 2, kQuarter, 2 * kQuarter});
    const auto glyphs = music(render(doc));
    ASSERT_EQ(letters(glyphs), "qq");
    EXPECT_EQ(glyphs[1].x, 137);
}

TEST(ColumnLayout, NoteHeightsSharpsAndLedgerLines) {
    const struct {
        const char* name;
        int string, fret;
        int glyphY;
        bool sharp;
        std::vector<int> ledgers;
    } cases[] = {
        {"C3 (written middle C, on the first line below the staff)", 1, 3, 147, false, {190}},
        {"D3 (hangs from the staff)", 1, 5, 143, false, {}},
        {"A4 (written A5, on the first line above the staff)", 5, 5, 99, false, {142}},
        {"C5 (written C6, on the second)", 5, 8, 91, false, {142, 134}},
        {"B2", 0, 7, 151, false, {190, 198}},
        {"E2", 0, 0, 167, false, {190, 198, 206, 214}},
        {"F#2", 0, 2, 163, true, {190, 198, 206}},
        {"E4", 5, 0, 111, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        prepare(doc);
        addSingle(doc, {c.string, c.fret, 0, kQuarter});
        const RecordingCanvas canvas = render(doc);
        const auto glyphs = music(canvas);
        ASSERT_EQ(letters(glyphs), c.sharp ? "qB" : "q");
        // Relative to the system, which high notes move down below the header.
        const int dy = systemShift(canvas);
        EXPECT_EQ(glyphs[0].y - dy, c.glyphY);
        if (c.sharp) {
            EXPECT_EQ(glyphs[1].x, 96);
            EXPECT_EQ(glyphs[1].y - dy, c.glyphY);
        }
        std::vector<int> ledgers = ledgerLines(canvas);
        for (int& y : ledgers) y -= dy;
        EXPECT_EQ(ledgers, c.ledgers);
    }
}

TEST(ColumnLayout, FretColours) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {2, 5, 0, kQuarter, false, true});
    addSingle(doc, {2, 7, kQuarter, 2 * kQuarter, true, false});
    addSingle(doc, {2, 9, 2 * kQuarter, 3 * kQuarter});
    const auto numbers = frets(render(doc));
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0].text, "!");
    EXPECT_EQ(numbers[0].colour, TextColour::Red);
    EXPECT_EQ(numbers[1].text, "7");
    EXPECT_EQ(numbers[1].colour, TextColour::Converted);
    EXPECT_EQ(numbers[2].colour, TextColour::Black);
}

TEST(ColumnLayout, AnImpossibleChordNoteStandsApartFromTheFretItsStringCarries) {
    // A chord with more notes than strings: the note left over is impossible and put on the
    // top string, where another note of the chord already shows fret 7.
    TablatureDocument doc;
    prepare(doc);
    addChord(doc, {{5, 7, 0, kQuarter}, {5, 0, 0, kQuarter, false, true}, {4, 8, 0, kQuarter}});
    addSingle(doc, {5, 0, kQuarter, 2 * kQuarter, false, true});  // alone on its string
    const auto numbers = frets(render(doc));
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0].text, "7");
    EXPECT_EQ(numbers[1].text, "!");
    EXPECT_EQ(numbers[1].y, numbers[0].y);
    EXPECT_LE(numbers[1].x, numbers[0].x - 10);  // a character and a gap to the left
    EXPECT_EQ(numbers[2].x, numbers[0].x);       // other strings are not moved
    EXPECT_EQ(numbers[3].text, "!");
    EXPECT_EQ(numbers[3].x, 137);  // an impossible note alone stays in its column
}

// An impossible note's string and fret are placeholders: the staff shows no pitch for it.
// A column of nothing else shows as a rest of its length; the tab keeps every "!".
TEST(ColumnLayout, ImpossibleNotesStayOffTheStaff) {
    TablatureDocument doc;
    prepare(doc);
    // E2 with a note no string could take, put on the top string (read as E4 it would be a
    // written E5 on the staff); then a half of nothing else; then a triplet eighth chord
    // whose first note is impossible.
    addChord(doc, {{0, 0, 0, kQuarter}, {5, 0, 0, kQuarter, false, true}});
    addSingle(doc, {5, 0, kQuarter, 3 * kQuarter, false, true});
    addChord(doc, {{0, 0, 3 * kQuarter, 3 * kQuarter + 160, false, true}, {3, 2, 3 * kQuarter, 3 * kQuarter + 160}});
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    ASSERT_EQ(letters(glyphs), "qHe");
    EXPECT_EQ(glyphs[0].y, 167);  // E2 on its own stem
    EXPECT_TRUE(chordStems(canvas).empty());
    EXPECT_EQ(glyphs[1].x, 137);
    EXPECT_EQ(glyphs[1].y, 129);
    EXPECT_EQ(glyphs[2].y, 127);  // A3 (written A4)
    const Call* mark = canvas.findText("3");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->y, glyphs[2].y - 4);
    EXPECT_TRUE(ties(canvas).empty());

    std::string marks;
    for (const Call& c : frets(canvas)) marks += c.text.ToStdString() + " ";
    EXPECT_EQ(marks, "0 ! ! ! 2 ");
}

TEST(ColumnLayout, TripletsAreMarked) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 0, 160});  // a triplet eighth
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    ASSERT_EQ(letters(glyphs), "e");
    const Call* mark = canvas.findText("3");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->font, FontRole::Triplet);
    EXPECT_EQ(mark->x, 106);
    EXPECT_EQ(mark->y, glyphs[0].y - 4);
}

TEST(ColumnLayout, TripletRestsShowThePlainRestUnderTheirMark) {
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 320, 480});  // a triplet quarter rest (320 ticks) first
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    ASSERT_EQ(letters(glyphs), "Qe");
    const Call* mark = canvas.findText("3");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->y, 115);
}

TEST(ColumnLayout, GapsAndOverhangsOfAFewTicksTakeNoRoom) {
    // Generated and recorded MIDI files leave a tick or two between notes and let notes run
    // a little long: neither fits a drawable value, so no empty piece, room or tie.
    TablatureDocument doc;
    prepare(doc);
    addSingle(doc, {3, 2, 1, kQuarter});                  // one tick late, one tick short
    addSingle(doc, {3, 2, kQuarter + 1, 2 * kQuarter + 3});  // one tick late, two ticks long
    addSingle(doc, {3, 2, 2 * kQuarter + 4, 3 * kQuarter});
    addSingle(doc, {3, 2, 3 * kQuarter + 240, 4 * kQuarter});  // an eighth rest in front
    const RecordingCanvas canvas = render(doc);
    const auto glyphs = music(canvas);
    ASSERT_EQ(letters(glyphs), "qqqEe");
    EXPECT_EQ(glyphs[0].x, 106);
    EXPECT_EQ(glyphs[1].x, 106 + 31);
    EXPECT_EQ(glyphs[2].x, 106 + 62);
    EXPECT_EQ(glyphs[3].x, 106 + 93);
    EXPECT_EQ(glyphs[4].x, 106 + 93 + 28);
    EXPECT_TRUE(ties(canvas).empty());
    EXPECT_EQ(frets(canvas).size(), 4u);
    // A note shorter than every value still shows its fret number and a head (as the
    // shortest value, a triplet thirty-second), and takes a piece's room; the note after it
    // gives up that time (a dotted eighth and a triplet sixteenth).
    TablatureDocument tiny;
    prepare(tiny);
    addSingle(tiny, {3, 2, 0, 5});
    addSingle(tiny, {3, 2, 5, 5 + kQuarter});
    const RecordingCanvas tinyCanvas = render(tiny);
    EXPECT_EQ(frets(tinyCanvas).size(), 2u);
    EXPECT_EQ(frets(tinyCanvas)[1].x, 106 + 25);
    EXPECT_EQ(letters(music(tinyCanvas)), "ris");
}

TEST(ColumnLayout, PrintLineEndsAndBreaks) {
    // A whole note that starts at 706 at a bar's start is drawn in one piece.
    {
        TablatureDocument doc;
        prepare(doc);
        const long end = addRun(doc, 16, kQuarter);
        addSingle(doc, {3, 2, end, end + kWhole});
        const RecordingCanvas canvas = render(doc, RENDER_PRINT);
        const auto glyphs = music(canvas);
        ASSERT_EQ(glyphs.size(), 17u);
        EXPECT_EQ(glyphs[16].letter, 'w');
        EXPECT_EQ(glyphs[16].x, 706);
        EXPECT_EQ(barLineXs(canvas).back(), 736);
        EXPECT_TRUE(ties(canvas).empty());
    }
    // From bar position 0.5 near the line's end it is cut: a half note, the bar line at 736,
    // and the other half at the start of the next system with its fret number again.
    {
        TablatureDocument doc;
        prepare(doc);
        long end = addRun(doc, 7, kWhole);
        end = addRun(doc, 1, 2 * kQuarter, end);
        addSingle(doc, {1, 5, end, end + kWhole});
        const RecordingCanvas canvas = render(doc, RENDER_PRINT);
        const auto glyphs = music(canvas);
        ASSERT_EQ(letters(glyphs), "wwwwwwwhhh");
        EXPECT_EQ(glyphs[8].x, 683);
        EXPECT_EQ(glyphs[9].x, 28);
        EXPECT_EQ(glyphs[9].y, glyphs[8].y + 190);
        EXPECT_EQ(barLineXs(canvas).back(), 736);
        ASSERT_EQ(ties(canvas).size(), 1u);
        const auto numbers = frets(canvas);
        ASSERT_EQ(numbers.size(), 10u);
        EXPECT_EQ(numbers[9].text, "5");
        EXPECT_EQ(numbers[9].x, 28);
        EXPECT_EQ(numbers[9].y, 190 + 210 + 10 * (6 - 1) - 4);  // raised by 4 on paper
    }
}

TEST(ColumnLayout, TimeSignatureChange) {
    TablatureDocument doc;
    doc.setTimeDivision(kTicksPerQuarter);
    TimeSignature map[2];
    map[1].numerator = 3;
    map[1].tick = 3840;
    doc.setTimeSigMap(2, map);
    addRun(doc, 11, kQuarter);
    const RecordingCanvas canvas = render(doc);
    const std::vector<Call> digits = meterChangeDigits(canvas);
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].text, "3");
    EXPECT_EQ(digits[0].x, 406);
    EXPECT_EQ(digits[0].y, 141);
    EXPECT_EQ(digits[1].text, "4");
    EXPECT_EQ(digits[1].y, 156);
    // Bars of 4/4, 4/4, then 3/4 after the change.
    EXPECT_EQ(barLineXs(canvas), (std::vector<int>{245, 395, 566}));
}

TEST(ColumnLayout, AMeterChangeInsideABarIsTakenAtTheNextBarLine) {
    // Quarters in 4/4; after three of them the meter becomes 2/4 (shorter than what the bar
    // holds) or 3/4 (exactly what it holds). The bar keeps its four quarters, as the Power Tab
    // export writes it; the new meter follows its bar line, and all twelve notes follow.
    const struct {
        int numerator;
        std::vector<int> bars;
    } cases[] = {{2, {245, 385, 473, 561, 649}}, {3, {245, 416, 535}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numerator);
        TablatureDocument doc;
        doc.setTimeDivision(kTicksPerQuarter);
        TimeSignature map[2];
        map[1].numerator = c.numerator;
        map[1].tick = 3 * kQuarter;
        doc.setTimeSigMap(2, map);
        addRun(doc, 12, kQuarter);
        const RecordingCanvas canvas = render(doc);
        EXPECT_EQ(letters(music(canvas)), std::string(12, 'q'));
        EXPECT_EQ(frets(canvas).size(), 12u);
        const std::vector<Call> digits = meterChangeDigits(canvas);
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_EQ(digits[0].text, wxString::Format("%i", c.numerator));
        // The closing bar line stands before the new meter, and bars of the new length follow.
        const std::vector<int> bars = barLineXs(canvas);
        ASSERT_FALSE(bars.empty());
        EXPECT_LT(bars[0], digits[0].x);
        EXPECT_EQ(bars, c.bars);
    }
}

TEST(ColumnLayout, AChordTiedIntoANewMeterKeepsItsNotesTogether) {
    // A chord held from the middle of a 4/4 bar into a bar of 3/4: every note of it is cut at
    // the bar line, and each note's second piece stands after the new meter's digits.
    TablatureDocument doc;
    doc.setTimeDivision(kTicksPerQuarter);
    TimeSignature map[2];
    map[1].numerator = 3;
    map[1].tick = kWhole;
    doc.setTimeSigMap(2, map);
    addRun(doc, 2, kQuarter);
    addChord(doc, {{0, 3, 2 * kQuarter, 4 * kQuarter + 2 * kQuarter}, {4, 1, 2 * kQuarter, 6 * kQuarter}});
    addSingle(doc, {3, 2, 6 * kQuarter, 7 * kQuarter});
    const RecordingCanvas canvas = render(doc);
    const std::vector<Call> digits = meterChangeDigits(canvas);
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].text, "3");
    const auto glyphs = music(canvas);
    ASSERT_EQ(glyphs.size(), 7u);  // two quarters, the chord's two halves twice, a quarter
    // Drawing order: the lower note's two pieces, then the upper note's.
    EXPECT_EQ(glyphs[2].x, glyphs[4].x);
    EXPECT_EQ(glyphs[3].x, glyphs[5].x);
    EXPECT_GT(glyphs[3].x, digits[0].x);
    EXPECT_LT(glyphs[5].x + 1, glyphs[6].x);
    const auto tied = ties(canvas);
    ASSERT_EQ(tied.size(), 2u);
    EXPECT_EQ(tied[0].x, tied[1].x);
}

TEST(ColumnLayout, HostileLengthsAndDivisionsEnd) {
    const struct {
        const char* name;
        int division;
        long start, end;
        float length;
    } cases[] = {
        {"zero time division", 0, 9600, 9700, 0.25f},
        {"negative length", 480, 0, 480, -3.0f},
        {"huge gap", 480, 2000000000L, 2000000480L, 0.25f},
        {"huge length", 480, 0, 480, 1.0e9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        doc.setTimeDivision(c.division);
        doc.addNote(3, 2, c.length, false, 100, c.start, c.end, false);
        doc.addNote(3, 2, 0.25f, false, 100, c.end, c.end + 480, false);
        RecordingCanvas canvas;
        int height = 0;
        renderBetweenCoords(canvas, doc, 0, INT_MAX, RENDER_SCREEN, 800, 0, height);
        EXPECT_GT(height, 0);
    }
}

TEST(ColumnLayout, StoredNotesFlaggedAsRestsAreDrawnAsNotes) {
    // Only the walk makes rests; a file may still set the flag on a stored note (as a single
    // note without length, or inside a chord). Such tabs used to lay out for ever.
    const struct {
        const char* name;
        int flagged;   // index of the chord note that carries the flag
        float length;  // its length
        std::vector<wxString> frets;  // a note without length lasts as long as its column
    } cases[] = {
        {"first note, no length", 0, 0.0f, {"3", "0", "1", "5"}},
        {"second note of a chord", 1, 0.5f, {"3", "0", "1", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        prepare(doc);
        addChord(doc, {{0, 3, 0, 2 * kQuarter}, {2, 0, 0, 2 * kQuarter}, {4, 1, 0, 2 * kQuarter}});
        addSingle(doc, {1, 5, 2 * kQuarter, 3 * kQuarter});
        doc.editColumns([&c](TabEntity* columns, int) {
            TabNote& note = columns[0].notes[c.flagged];
            note.rest = true;
            note.length = c.length;
        });
        const RecordingCanvas canvas = render(doc);
        std::vector<wxString> frets;
        for (const Call& t : canvas.texts()) {
            if (t.font == FontRole::Fret) frets.push_back(t.text);
        }
        EXPECT_EQ(frets, c.frets);
    }
}

TEST(ColumnLayout, LedgerLinesOfAFarOffNoteAreBounded) {
    // A damaged file's fret can put a note tens of thousands of lines above or below the
    // staff: no instrument reaches more than 72 ledger lines, so no more are drawn.
    for (const int fret : {67108864, -67108864}) {
        SCOPED_TRACE(fret);
        TablatureDocument doc;
        prepare(doc);
        addSingle(doc, {3, fret, 0, kQuarter});
        const size_t count = ledgerLines(render(doc)).size();
        EXPECT_GT(count, 0u);
        EXPECT_LE(count, 72u);
    }
}

TEST(ColumnLayout, ThePiecesOfAWholeTabAreBounded) {
    // Columns of ten notes, each of a billion whole notes: 4096 pieces a note, 84 million in
    // all, tens of seconds on every pass. Past a million pieces each note shows one piece.
    class CountingCanvas final : public Canvas {
    public:
        long glyphs = 0;
        void setFont(FontRole) override {}
        void setTextColour(TextColour) override {}
        void setPen(PenRole) override {}
        void drawText(const wxString&, int, int) override {}
        void drawGlyph(int, int, int) override { ++glyphs; }
        void drawLine(int, int, int, int) override {}
    };
    TablatureDocument doc;
    prepare(doc);
    const int columns = 2048;
    for (int c = 0; c < columns; ++c) {
        doc.beginChord();
        for (int k = 0; k < TablatureDocument::kMaxNotesPerColumn; ++k)
            doc.addNote(k % 6, k, 1.0e9f, false, 100, c * kQuarter, (c + 1) * kQuarter, false);
        doc.endChord();
    }
    CountingCanvas canvas;
    int height = 0;
    renderBetweenCoords(canvas, doc, 0, INT_MAX, RENDER_SCREEN, 800, 0, height);
    // A note head, a tie and perhaps a sharp a piece, and the clef.
    const long notes = long(columns) * TablatureDocument::kMaxNotesPerColumn;
    EXPECT_GE(canvas.glyphs, notes);
    EXPECT_LE(canvas.glyphs, 3 * ((1L << 20) + notes) + 1);
}
