// The page's header: where its five texts stand and how much of each shows, by the rule
// with stand-in widths and on pages drawn in the page's own fonts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/Ellipsis.h"
#include "tabview/PageHeader.h"
#include "tabview/PageLayout.h"
#include "tabview/RecordingCanvas.h"
#include "tests/tabview/RealInk.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Stand-in widths: fourteen pixels a title character, seven and a half a header character.
int fakeWidth(FontRole role, const wxString& text) {
    const int characters = static_cast<int>(text.length());
    return role == FontRole::Title ? 14 * characters : characters * 15 / 2;
}

HeaderTexts texts(size_t title, size_t track, size_t tempo, size_t instrument, size_t tuning) {
    return {wxString('t', title), wxString('k', track), wxString('m', tempo), wxString('i', instrument),
            wxString('u', tuning)};
}

wxString repeated(const wxString& text, int times) {
    wxString out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

const char* const kLongTuning = "Major thirds (augmented) in A# - A#DF#A#DF#";

} // namespace

TEST(PageHeader, TheRightColumnEndsInsideANarrowPageClearOfTheTempoLine) {
    // Wide pages keep the column at 455; a narrow one moves it left so that its lines end at
    // the margin, never onto the tempo line (here 14 characters: 25 + 105 + a gap of 20 =
    // 150) and never right of the page's middle, so that its own texts keep half the page.
    const struct {
        int pageWidth;
        size_t tempo, right;
        int x;
    } cases[] = {{800, 14, 32, 455}, {827, 14, 32, 455}, {585, 14, 32, 320}, {585, 14, 12, 455},
                 {445, 14, 32, 180}, {300, 14, 32, 150}, {300, 40, 32, 150}, {200, 14, 5000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageWidth);
        const PageHeader header = layOutHeader(texts(5, 5, c.tempo, c.right, c.right / 2), c.pageWidth, fakeWidth);
        EXPECT_EQ(header.instrument.x, c.x);
        EXPECT_EQ(header.tuning.x, c.x);
        EXPECT_EQ(header.instrument.y, 70);
        EXPECT_EQ(header.tuning.y, 95);
        EXPECT_EQ(header.track.x, 25);
        EXPECT_EQ(header.tempo.x, 25);
        // Every line ends at the margin or before; the left ones a gap before the column.
        for (const HeaderLine* line : {&header.instrument, &header.tuning})
            EXPECT_LE(line->x + fakeWidth(FontRole::Header, line->text), c.pageWidth - 25);
        for (const HeaderLine* line : {&header.track, &header.tempo})
            EXPECT_LE(line->x + fakeWidth(FontRole::Header, line->text), c.x - 20);
    }
}

TEST(PageHeader, ALineLongerThanItsRoomIsShortenedWithAnEllipsis) {
    // Room left of a column at 455: 455 - 20 - 25 = 410 pixels, 54 characters of 7.5.
    const wxString fits = "Track: " + wxString(' ', 40);
    HeaderTexts t = texts(5, 0, 14, 20, 20);
    t.track = fits;
    EXPECT_EQ(layOutHeader(t, 800, fakeWidth).track.text, fits);
    t.track = "Track: " + wxString('x', 100);
    const wxString shown = layOutHeader(t, 800, fakeWidth).track.text;
    EXPECT_EQ(shown, t.track.Left(53) + ellipsis());

    // On the narrowest page the column stands at the middle: the tempo line and the right
    // column's lines are shortened to their rooms too.
    const PageHeader narrow = layOutHeader(texts(5, 30, 40, 60, 60), 200, fakeWidth);
    EXPECT_EQ(narrow.tempo.text, wxString('m', 6) + ellipsis());       // 55 pixels
    EXPECT_EQ(narrow.instrument.text, wxString('i', 9) + ellipsis());  // 75 pixels
    EXPECT_EQ(narrow.tuning.text, wxString('u', 9) + ellipsis());
}

TEST(PageHeader, ATitleKeepsItsDesignedPlaceWhereItFitsAndIsShortenedWhereItCannot) {
    const struct {
        int pageWidth;
        size_t characters;
        int x;
        size_t shownCharacters;
    } cases[] = {
        {800, 10, 350, 10},  // the designed place: half the page less five pixels a character
        {771, 10, 335, 10},  // on paper
        {800, 40, 200, 40},  // 560 pixels from 200 end at 760, inside the margin
        {800, 45, 145, 45},  // 630 pixels would end at 805: moved left to end at the margin
        {800, 60, 25, 53},   // 840 pixels are more than the 750 between the margins
        {771, 160, 25, 51},  // a long title on paper
        {447, 20, 123, 20},  // 280 pixels from 123 end at 403
        {447, 25, 72, 25},   // 350 pixels from 98 would end at 448: moved to end at 422
        {447, 8, 183, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pageWidth) + " / " + std::to_string(c.characters));
        const HeaderLine title = layOutHeader(texts(c.characters, 5, 5, 5, 5), c.pageWidth, fakeWidth).title;
        EXPECT_EQ(title.x, c.x);
        EXPECT_EQ(title.y, 20);
        EXPECT_EQ(title.text.length(), c.shownCharacters);
        EXPECT_EQ(title.text.EndsWith(ellipsis()), c.shownCharacters < c.characters);
        EXPECT_GE(title.x, 25);
        EXPECT_LE(title.x + fakeWidth(FontRole::Title, title.text), c.pageWidth - 25);
    }
}

// Drawn in the page's own fonts (and the fonts Pango falls back to for other scripts), at the
// widths of small windows and on paper, every header text's ink lies inside the page's
// margins, and the texts of one row stay apart.
TEST(PageHeader, EveryHeaderTextLiesInsideThePageInItsOwnFont) {
    struct Case {
        const char* name;
        wxString title, track, instrument, tuning;
        float bpm;
    };
    const Case cases[] = {
        {"a long-named track and the A# tuning", "Untitled",
         "Lead guitar, second verse and chorus, doubled an octave up in the bridge section (take 4)",
         "Guitar (6 strings)", kLongTuning, 134.0f},
        {"a title of 160 characters", wxString('W', 40) + repeated("Ballad of the long road home ", 4) + "end",
         "MIDI Ch. 2", "Guitar (6 strings)", "Standard tuning - EADGBE", 92.5f},
        {"everything long",
         repeated("Mmm ", 30), repeated("Wide names ", 10), repeated("Seven-string guitar with a name ", 3),
         wxString(kLongTuning) + " and more " + kLongTuning, 92.5f},
        {"Chinese, Arabic, Hebrew and emoji", wxString::FromUTF8("这是一个很长的中文标题，用来看它是否留在页边之内"),
         wxString::FromUTF8("中文吉他 גיטרה עברית 🎸😀 قيثارة عربية"), wxString::FromUTF8("قيثارة عربية ذات ستة أوتار"),
         wxString::FromUTF8("标准调弦 EADGBE 🎵"), 120.0f},
    };
    const struct {
        RenderingMode mode;
        int width;
    } pages[] = {{RENDER_SCREEN, 200}, {RENDER_SCREEN, 280}, {RENDER_SCREEN, 447},
                 {RENDER_SCREEN, 600}, {RENDER_SCREEN, 800}, {RENDER_PRINT, 771}};
    for (const Case& c : cases) {
        TablatureDocument doc;
        prepare(doc);
        doc.setTitle(c.title);
        doc.setTrackName(c.track);
        doc.setInstrumentName(c.instrument);
        doc.setTuningName(c.tuning);
        Tempo tempo;
        tempo.bpm = c.bpm;
        doc.setTempoMap(1, &tempo);
        for (const auto& page : pages) {
            SCOPED_TRACE(std::string(c.name) +
                         (page.mode == RENDER_PRINT ? ", on paper" : ", width " + std::to_string(page.width)));
            RecordingCanvas canvas;
            int contentHeight = 0;
            renderBetweenCoords(canvas, doc, 0, INT_MAX, page.mode, page.width, 0, contentHeight);
            const int w = page.mode == RENDER_PRINT ? 771 : page.width;
            std::vector<RealInk> rows[2];  // the texts at y 70 and at y 95
            int headerTexts = 0;
            for (const RecordingCanvas::Call& call : canvas.texts()) {
                if (call.y != 20 && call.y != 70 && call.y != 95) continue;
                ++headerTexts;
                SCOPED_TRACE(call.text.utf8_string());
                EXPECT_FALSE(call.text.empty());
                const RealInk ink = realInkOnPage(call, wxString());  // texts need no music font
                EXPECT_FALSE(ink.empty());
                EXPECT_GE(ink.left, 25 - 1);
                EXPECT_LE(ink.right, w - 25) << "the page ends at " << w;
                if (call.y != 20) rows[call.y == 95].push_back(ink);
            }
            EXPECT_EQ(headerTexts, 5);
            for (const auto& row : rows) {
                ASSERT_EQ(row.size(), 2u);
                EXPECT_LT(row[0].right, row[1].left) << "the two texts of a row overlap";
            }
        }
    }
}

TEST(PageHeader, ATitleThatFitsStandsWhereTheDesignPutsIt) {
    TablatureDocument doc;
    prepare(doc);
    doc.setTitle("Moonlight Study");  // 15 characters
    for (const auto& page : {std::make_pair(RENDER_SCREEN, 800), std::make_pair(RENDER_SCREEN, 447),
                             std::make_pair(RENDER_PRINT, 771)}) {
        RecordingCanvas canvas;
        int contentHeight = 0;
        renderBetweenCoords(canvas, doc, 0, INT_MAX, page.first, page.second, 0, contentHeight);
        const RecordingCanvas::Call* title = canvas.findText("Moonlight Study");
        ASSERT_NE(title, nullptr);
        const int w = page.first == RENDER_PRINT ? 771 : page.second;
        EXPECT_EQ(title->x, w / 2 - 5 * 15);
        EXPECT_EQ(title->y, 20);
    }
}
