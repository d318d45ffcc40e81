// The page frame: header, systems, stopping rules and the measured content height.
#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

#include "tabview/PageLayout.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TextWidth.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;
using Call = RecordingCanvas::Call;

namespace {

struct Rendered {
    RecordingCanvas canvas;
    int contentHeight = 0;
};

void render(Rendered& out, const TablatureDocument& doc, int from = 0, int to = INT_MAX,
            RenderingMode mode = RENDER_SCREEN, int width = 800, int scrollOffset = 0) {
    renderBetweenCoords(out.canvas, doc, from, to, mode, width, scrollOffset, out.contentHeight);
}

// Horizontal grey lines across the page (staff and tablature lines), by y.
std::vector<int> longGreyLines(const RecordingCanvas& canvas) {
    std::vector<int> ys;
    for (const Call& c : canvas.lines()) {
        if (c.pen == PenRole::Grey && c.y == c.y2 && c.x == 25 && c.x2 > 500) ys.push_back(c.y);
    }
    return ys;
}

// Brackets (black vertical lines at x 25), one per system.
int brackets(const RecordingCanvas& canvas) {
    int count = 0;
    for (const Call& c : canvas.lines()) count += c.pen == PenRole::Black && c.x == 25 && c.x2 == 25;
    return count;
}

} // namespace

TEST(PageLayout, AnEmptyTabShowsHeaderAndOneBareSystem) {
    TablatureDocument doc;
    Rendered r;
    render(r, doc);

    const struct {
        const char* text;
        int x, y;
        FontRole font;
    } header[] = {{"Untitled", 400 - 5 * 8, 20, FontRole::Title},
                  {"Track: ", 25, 70, FontRole::Header},
                  {"Tempo:", 25, 95, FontRole::Header},
                  {"Instrument: Guitar (6 strings)", 455, 70, FontRole::Header},
                  {"Tuning: Standard tuning - EADGBE", 455, 95, FontRole::Header},
                  {"T", 35, 225, FontRole::TabLetter},
                  {"A", 35, 240, FontRole::TabLetter},
                  {"B", 35, 255, FontRole::TabLetter}};
    for (const auto& h : header) {
        SCOPED_TRACE(h.text);
        const Call* c = r.canvas.findText(h.text);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->x, h.x);
        EXPECT_EQ(c->y, h.y);
        EXPECT_EQ(c->font, h.font);
    }
    EXPECT_EQ(r.canvas.texts().size(), 8u);  // no time signature without a map
    EXPECT_EQ(longGreyLines(r.canvas), (std::vector<int>{150, 158, 166, 174, 182, 225, 235, 245, 255, 265, 275}));
    EXPECT_EQ(brackets(r.canvas), 1);
    const auto glyphs = r.canvas.glyphs();
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].letter, 'G');
    EXPECT_EQ(glyphs[0].x, 35);
    EXPECT_EQ(glyphs[0].y, 123);
    EXPECT_EQ(glyphs[0].font, FontRole::Clef);
    EXPECT_EQ(r.contentHeight, 215 + 10 * 6);
}

TEST(PageLayout, TimeSignatureOfTheFirstSystem) {
    TablatureDocument doc;
    prepare(doc);
    Rendered r;
    render(r, doc);
    const Call* numerator = r.canvas.findText("4");
    ASSERT_NE(numerator, nullptr);
    EXPECT_EQ(numerator->x, 63);
    EXPECT_EQ(numerator->y, 141);
    EXPECT_EQ(numerator->font, FontRole::TimeSig);
    EXPECT_EQ(r.canvas.texts().size(), 10u);
}

TEST(PageLayout, TempoText) {
    TablatureDocument doc;
    EXPECT_EQ(tempoText(doc), "Tempo:");
    const struct {
        float bpm;
        const char* text;
    } cases[] = {{120.0f, "Tempo: 120 BPM"}, {92.5f, "Tempo: 92.500000 BPM"}};
    for (const auto& c : cases) {
        Tempo tempo;
        tempo.bpm = c.bpm;
        doc.setTempoMap(1, &tempo);
        EXPECT_EQ(tempoText(doc), c.text);
    }
    doc.setTempoMap(0, nullptr);  // the default entry
    EXPECT_EQ(tempoText(doc), "Tempo: 120 BPM");
}

TEST(PageLayout, AHeaderTextIsMeasuredOnceForEveryLayoutAfter) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 8, kQuarter);
    // Texts no other test measures, one too long for a narrow page.
    doc.setTitle("Measured once: a title long enough to be shortened on a narrow page of three hundred");
    doc.setTrackName("Once measured");
    // The header's texts as drawn, with their places.
    const auto header = [&doc](RenderingMode mode, int width) {
        Rendered page;
        render(page, doc, 0, 130, mode, width);
        std::vector<std::tuple<wxString, int, int>> texts;
        for (const Call& c : page.canvas.texts()) texts.emplace_back(c.text, c.x, c.y);
        return texts;
    };
    long long before = PageTextWidth::textsMeasured();
    const auto wide = header(RENDER_SCREEN, 800);
    const auto narrow = header(RENDER_SCREEN, 300);
    EXPECT_GT(PageTextWidth::textsMeasured(), before);
    EXPECT_NE(narrow, wide);

    before = PageTextWidth::textsMeasured();
    EXPECT_EQ(header(RENDER_SCREEN, 800), wide);
    EXPECT_EQ(header(RENDER_SCREEN, 300), narrow);
    EXPECT_EQ(PageTextWidth::textsMeasured(), before);

    doc.setTrackName("Measured anew");
    const auto renamed = header(RENDER_SCREEN, 800);
    EXPECT_EQ(PageTextWidth::textsMeasured(), before + 1);
    EXPECT_EQ(std::get<0>(renamed[1]), "Track: Measured anew");
}

TEST(PageLayout, TitlePositionInBothModes) {
    TablatureDocument doc;
    doc.setTitle("Ten chars!");
    Rendered screen, print;
    render(screen, doc, 0, INT_MAX, RENDER_SCREEN, 800);
    render(print, doc, 0, 1045, RENDER_PRINT, 800);
    EXPECT_EQ(screen.canvas.findText("Ten chars!")->x, 350);
    EXPECT_EQ(print.canvas.findText("Ten chars!")->x, 335);
    // T A B move up by 7 on paper and use the print font; instrument stays at 455.
    EXPECT_EQ(print.canvas.findText("T")->y, 218);
    EXPECT_EQ(print.canvas.findText("B")->font, FontRole::TabLetterPrint);
    EXPECT_EQ(print.canvas.findText("Instrument: Guitar (6 strings)")->x, 455);
}

TEST(PageLayout, SystemsOfSixStringsAre190High) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 20, 4 * kTicksPerQuarter);  // 9 + 10 + 1 whole notes at 800 pixels
    Rendered r;
    render(r, doc);
    EXPECT_EQ(brackets(r.canvas), 3);
    const std::vector<int> lines = longGreyLines(r.canvas);
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[11], 340);  // the second system's staff
    EXPECT_EQ(r.contentHeight, 655);
}

TEST(PageLayout, PrintModeDrawsOnlySystemsThatFit) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 120, 4 * kTicksPerQuarter);  // 8 + 9 per system on paper
    Rendered r;
    render(r, doc, 0, 1045, RENDER_PRINT);
    EXPECT_EQ(brackets(r.canvas), 5);  // system 4 ends at 1030, system 5 would end at 1220
    // A later page lays the tab out from the top and shifts it up by the band's start.
    Rendered later;
    render(later, doc, 1045, 1995, RENDER_PRINT);
    EXPECT_EQ(brackets(later.canvas), 10);
    EXPECT_EQ(later.canvas.findText("Untitled")->y, 20 - 1045);
}

TEST(PageLayout, ScreenModeStopsBelowTheWindow) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 200, 4 * kTicksPerQuarter);
    Rendered r;
    render(r, doc, 0, 600);
    // sysY + 60 - 190 > 600 stops at system 4 (sysY 760): systems 0 to 3 are laid out and
    // measured, the brackets of systems 2 and 3 end below the window and are not drawn.
    EXPECT_EQ(brackets(r.canvas), 2);
    EXPECT_EQ(r.contentHeight, 3 * 190 + 275);
}

TEST(PageLayout, ScrollOffsetMovesEverythingUp) {
    TablatureDocument doc;
    Rendered r;
    render(r, doc, 0, 600, RENDER_SCREEN, 800, -100);
    EXPECT_EQ(r.canvas.findText("Untitled")->y, -80);
    EXPECT_EQ(longGreyLines(r.canvas).front(), 50);
    EXPECT_EQ(r.contentHeight, 275);  // the page's height, wherever the view stands
}

TEST(PageLayout, ALateFirstNoteFollowsTheBarsOfItsRests) {
    TablatureDocument doc;
    doc.setTimeDivision(kTicksPerQuarter);
    TimeSignature map[2];
    map[1].numerator = 3;
    map[1].tick = 1920;
    doc.setTimeSigMap(2, map);
    addRun(doc, 6, kTicksPerQuarter, 1920);
    Rendered r;
    render(r, doc);
    // The page opens in the 4/4 of tick 0: the gap before the first note is a whole rest
    // (advance 51) filling that bar, its bar line 15 further on, then the 3/4 that begins
    // with the first note, 26 after the bar, and the notes 52 after the digits.
    EXPECT_EQ(r.canvas.findText("4")->x, 63);
    const auto glyphs = r.canvas.glyphs();
    ASSERT_GE(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].letter, 'W');
    EXPECT_EQ(glyphs[1].x, 106);
    EXPECT_EQ(glyphs[1].y, 129);
    bool barAt172 = false;
    for (const Call& c : r.canvas.lines()) barAt172 |= c.pen == PenRole::Black && c.x == 172 && c.y == 150;
    EXPECT_TRUE(barAt172);
    ASSERT_NE(r.canvas.findText("3"), nullptr);
    EXPECT_EQ(r.canvas.findText("3")->x, 106 + 51 + 26);
    EXPECT_EQ(r.canvas.findText("3")->y, 141);
    EXPECT_EQ(glyphs[2].letter, 'q');
    EXPECT_EQ(glyphs[2].x, 106 + 51 + 26 + 52);
}

TEST(PageLayout, ANarrowWindowStillEnds) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 30, 4 * kTicksPerQuarter);
    for (int width : {0, 10, 60, 150}) {
        Rendered r;
        render(r, doc, 0, INT_MAX, RENDER_SCREEN, width);
        EXPECT_GT(r.contentHeight, 275);
    }
}
