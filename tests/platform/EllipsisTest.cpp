#include <gtest/gtest.h>

#include "platform/Ellipsis.h"

namespace {
// Ten pixels a character, a "W" twenty, a direction mark none: enough to show where a text
// is cut.
int fakeWidth(const wxString& text) {
    int width = 0;
    for (const wxUniChar c : text) width += c == 'W' ? 20 : c == 0x200E || c == 0x200F ? 0 : 10;
    return width;
}
} // namespace

TEST(Ellipsis, ATextLongerThanItsRoomEndsWithAnEllipsisAndFits) {
    const wxString e = quarvel::ellipsis();
    const struct {
        const char* text;
        int room;
        wxString shown;
    } cases[] = {
        {"Solo", 40, "Solo"},                 // exactly its room: whole
        {"Solo", 39, "So" + e},               // "Sol" and the ellipsis take 40
        {"Lead guitar", 60, "Lead" + e},      // no space before the ellipsis
        {"WWWW", 45, "W" + e},                // wide letters take more room
        {"   Bass", 35, e},                   // only spaces fit: the ellipsis alone
        {"Solo", 15, e},                      // not even one letter fits
        {"Solo", 5, ""},                      // nor the ellipsis
        {"", 0, ""},
        {"", -5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.room));
        const wxString shown = quarvel::shortenedToFit(c.text, c.room, fakeWidth);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(fakeWidth(shown), std::max(0, c.room));
    }
}

TEST(Ellipsis, AVeryLongTextIsMeasuredOnlyAFewTimes) {
    int measured = 0;
    const auto counting = [&measured](const wxString& text) {
        ++measured;
        return fakeWidth(text);
    };
    const wxString shown = quarvel::shortenedToFit(wxString('x', 100000), 1000, counting);
    EXPECT_EQ(shown, wxString('x', 99) + quarvel::ellipsis());
    EXPECT_LE(measured, 20);
}

// The ellipsis keeps to the direction of the last letter kept: where the line reads the other
// way (a right-to-left name after "Track: "), a mark of that direction after the ellipsis
// draws it beside that letter instead of at the line's far end.
TEST(Ellipsis, TheEllipsisTakesTheDirectionOfTheLastLetterKept) {
    const wxString e = quarvel::ellipsis();
    const wxString rtlMark(wxUniChar(0x200F)), ltrMark(wxUniChar(0x200E));
    const struct {
        const char* what;
        const char* text;
        int room;
        wxString shown;
    } cases[] = {
        {"left to right", "Lead guitar", 60, "Lead" + e},
        {"right to left", "שלום עולם", 50, wxString::FromUTF8("שלום") + e},
        {"Arabic after a label", "Track: مرحبا بالعالم", 140, wxString::FromUTF8("Track: مرحبا") + e + rtlMark},
        {"cut in emoji after Hebrew", "Track: שיר 🎸🎶 ארוך", 140, wxString::FromUTF8("Track: שיר 🎸🎶") + e + rtlMark},
        {"digits after Hebrew", "Track: שיר 12345 ארוך", 170, wxString::FromUTF8("Track: שיר 12345") + e + rtlMark},
        {"Latin in a Hebrew line", "שלום Guitar Part", 120, wxString::FromUTF8("שלום Guitar") + e + ltrMark},
        {"cut before the Arabic", "Track: مرحبا", 70, "Track:" + e},
        {"no letter kept", "123 שלום", 40, "123" + e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString shown = quarvel::shortenedToFit(wxString::FromUTF8(c.text), c.room, fakeWidth);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(fakeWidth(shown), c.room);
    }
}
