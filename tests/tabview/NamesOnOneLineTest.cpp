// Names with line breaks, tabs and control characters, and long names in three scripts, as
// the title and as the track name of a PDF page, read back from its text layer and its ink:
// each on one line inside its room and the margins, with no code box nor a tab's gap, and a
// shortened name's "…" at the end where it was cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <wx/filename.h>

#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/OddNames.h"
#include "tests/tabview/PdfPages.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

constexpr double kUnitsPerPoint = 100.0 / 72.0;  // a layout unit is 1/100 inch
constexpr int kHeaderBottom = 122;               // the header's rows end above the clef
const wxString kFiller = "Quarvel";               // the other name of the page: in no odd name

// A word of the page's text layer in layout units.
struct Word {
    wxString text;
    double left, top, right, bottom;
};

std::vector<Word> headerWords(const std::string& pdf) {
    std::vector<Word> words;
    for (const PdfWord& w : pdfWords(pdf, 1)) {
        const Word word{wxString::FromUTF8(w.text), w.xMin * kUnitsPerPoint, w.yMin * kUnitsPerPoint,
                        w.xMax * kUnitsPerPoint, w.yMax * kUnitsPerPoint};
        if (word.top < kHeaderBottom) words.push_back(word);
    }
    return words;
}

// Where the page puts a header line, and what of it shows.
struct ShownLine {
    wxString text;
    int x = 0, roomRight = 0;
};

// The title and track lines of the page's header as laid out for print.
void layOutLines(const TablatureDocument& doc, ShownLine& title, ShownLine& track) {
    RecordingCanvas header;
    int height = 0;
    renderBetweenCoords(header, doc, 0, 130, RENDER_PRINT, kPrintWidth, 0, height);
    int columnX = INT_MAX;
    for (const RecordingCanvas::Call& call : header.texts()) {
        if (call.y == 20) title = {call.text, call.x, kPrintWidth - 25};
        if (call.y == 70 && call.x == 25) track = {call.text, call.x, 0};
        if (call.y == 70 && call.x > 25) columnX = call.x;
    }
    track.roomRight = columnX - 20;
}

// Ink of the rendered page in [0, kHeaderBottom) that no word of the text layer covers: a
// code box is drawn, not written.
int inkOutsideWords(const GreyPage& page, const std::vector<Word>& words) {
    int stray = 0;
    for (int y = 0; y < std::min(page.height, kHeaderBottom); ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (!page.inked(x, y)) continue;
            const bool covered = std::any_of(words.begin(), words.end(), [&](const Word& w) {
                return x >= w.left - 3 && x < w.right + 3 && y >= w.top - 2 && y < w.bottom + 2;
            });
            stray += !covered;
        }
    }
    return stray;
}

// pdftotext writes a character beyond U+FFFF of the document's information as two
// surrogates, each in UTF-8.
wxString joinedSurrogates(const wxString& text) {
    wxString joined;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUint32 high = text[i].GetValue();
        const wxUint32 low = i + 1 < text.length() ? text[i + 1].GetValue() : 0;
        if (high >= 0xD800 && high < 0xDC00 && low >= 0xDC00 && low < 0xE000) {
            joined += wxUniChar(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
            ++i;
        } else {
            joined += text[i];
        }
    }
    return joined;
}

} // namespace

TEST(NamesOnOneLine, EachNameIsOneLineInsideItsRoomWithTheEllipsisAtItsCutInThePdf) {
    const std::string dir = makeTempDir();
    int number = 0;
    for (const OddName& odd : oddNames()) {
        for (const bool asTitle : {true, false}) {
            SCOPED_TRACE(std::string(odd.what) + (asTitle ? " as the title" : " as the track name"));
            TablatureDocument doc;
            prepare(doc);
            addRun(doc, 4, kQuarter);
            doc.setTitle(asTitle ? odd.name : kFiller);
            doc.setTrackName(asTitle ? kFiller : odd.name);
            doc.setInstrumentName("");
            doc.setTuningName("");
            ShownLine title, track;
            layOutLines(doc, title, track);
            const ShownLine& line = asTitle ? title : track;
            const double em = asTitle ? 27 : 15;  // the font's pixel size

            const std::string pdf = dir + "/name" + std::to_string(++number) + ".pdf";
            ASSERT_TRUE(exportWithCjkFonts(doc, pdf));
            const std::vector<Word> words = headerWords(pdf);
            // The name's words: every word of the header but the labels and the other name.
            const auto trackLabel = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "Track:"; });
            ASSERT_NE(trackLabel, words.end());
            std::vector<Word> name;
            for (const Word& w : words) {
                const bool fixed = w.text == "Track:" || w.text == "Tempo:" || w.text == "Instrument:" ||
                                   w.text == "Tuning:" || w.text == kFiller;
                if (!fixed) name.push_back(w);
            }
            ASSERT_FALSE(name.empty());
            std::sort(name.begin(), name.end(), [](const Word& a, const Word& b) { return a.left < b.left; });

            // One line: every word on one baseline, that of "Track:" on the track's row.
            double lowest = -1e9, highest = 1e9;
            for (const Word& w : name) {
                lowest = std::max(lowest, w.bottom);
                highest = std::min(highest, w.bottom);
            }
            EXPECT_LE(lowest - highest, 0.2 * em) << "the name's words stand on several lines";
            if (!asTitle) {
                EXPECT_NEAR(lowest, trackLabel->bottom, 0.2 * em);
            }
            // Inside its room and the margins.
            EXPECT_GE(name.front().left, 25 - 1);
            double right = 0;
            for (const Word& w : name) right = std::max(right, w.right);
            EXPECT_LE(right, line.roomRight + 1);
            // No tab stop's gap between two words (emoji leave gaps in the text layer).
            double widestGap = 0;
            double end = asTitle ? name.front().left : trackLabel->right;
            for (const Word& w : name) {
                widestGap = std::max(widestGap, w.left - end);
                end = std::max(end, w.right);
            }
            if (!odd.emoji) {
                EXPECT_LE(widestGap, 0.6 * em) << "a gap wider than a space";
            }

            // Shortened: the "…" stands beside the last letter kept, at the right end of a
            // left-to-right name, at the left of a right-to-left one (next to "Track:").
            const bool shortened = line.text.Contains(wxString::FromUTF8("…"));
            const auto ellipsis = std::find_if(name.begin(), name.end(),
                                               [](const Word& w) { return w.text.Contains(wxString::FromUTF8("…")); });
            EXPECT_EQ(ellipsis != name.end(), shortened);
            if (shortened && ellipsis != name.end()) {
                const long at = ellipsis - name.begin();
                const long cut = odd.rightToLeft ? 0 : static_cast<long>(name.size()) - 1;
                EXPECT_EQ(at, cut) << "the ellipsis stands at x " << ellipsis->left << " to " << ellipsis->right
                                   << ", the name from " << name.front().left << " to " << name.back().right;
                if (odd.rightToLeft) {
                    EXPECT_EQ(ellipsis->text.utf8_string(), "…");
                } else {
                    EXPECT_TRUE(ellipsis->text.EndsWith(wxString::FromUTF8("…")));
                }
            }
            // A left-to-right name reads as its one line, shortened or whole.
            if (!odd.rightToLeft) {
                wxString read;
                for (size_t i = 0; i < name.size(); ++i) {
                    const bool spaced = i > 0 && name[i].left - name[i - 1].right > 0.15 * em;
                    read += (spaced ? " " : "") + name[i].text;
                }
                if (shortened) {
                    read.RemoveLast();
                    EXPECT_TRUE(odd.oneLine.StartsWith(read)) << read.utf8_string();
                } else {
                    EXPECT_EQ(read.utf8_string(), odd.oneLine.utf8_string());
                }
            }
            if (asTitle) {
                EXPECT_EQ(joinedSurrogates(wxString::FromUTF8(pdfTitle(pdf))).utf8_string(), odd.oneLine.utf8_string());
            }

            // Nothing drawn in the header but its words: no code box.
            const std::string folder = dir + "/pages" + std::to_string(number);
            ASSERT_TRUE(wxFileName::Mkdir(folder));
            const std::vector<GreyPage> pages = renderPdfPages(pdf, 100, folder);  // a pixel a layout unit
            ASSERT_FALSE(pages.empty());
            if (!odd.emoji) {
                EXPECT_EQ(inkOutsideWords(pages[0], words), 0) << "ink that is no letter";
            }
            const InkBox ink = pages[0].inkIn(0, 0, pages[0].width, kHeaderBottom);
            EXPECT_GE(ink.left, 25 - 1);
            EXPECT_LE(ink.right, kPrintWidth - 25 + 1);
        }
    }
}
