#include <gtest/gtest.h>

#include "platform/Ellipsis.h"

namespace {
// Ten pixels a character, a "W" twenty: enough to show where a text is cut.
int fakeWidth(const wxString& text) {
    int width = 0;
    for (const wxUniChar c : text) width += c == 'W' ? 20 : 10;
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
