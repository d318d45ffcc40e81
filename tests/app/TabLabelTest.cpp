#include <gtest/gtest.h>

#include "app/TabLabel.h"

namespace {
int sevenPixels(const wxString& text) { return 7 * static_cast<int>(text.length()); }
} // namespace

TEST(TabLabel, ALongLabelLeavesRoomForAnotherTabAndTheScrollArrows) {
    // A tab takes its label and about 24 pixels of padding; a strip that scrolls takes
    // about 60 more for its arrows.
    for (int width : {300, 465, 620, 800, 1400}) {
        SCOPED_TRACE(width);
        const int room = quarvel::tabLabelRoom(width);
        EXPECT_LE(2 * (room + 24), width);  // two of the longest tabs side by side
        EXPECT_LE(room + 24 + 60, width);   // one of them and the arrows
        EXPECT_GE(room, 100);               // "Empty tablature" and more
    }
    EXPECT_EQ(quarvel::tabLabelRoom(0), 40);  // a few letters, however narrow

    EXPECT_EQ(quarvel::tabLabelShown("Etude", 465, sevenPixels), "Etude");
    const wxString shown = quarvel::tabLabelShown(wxString('x', 150), 465, sevenPixels);
    EXPECT_EQ(shown, wxString('x', quarvel::tabLabelRoom(465) / 7 - 1) + quarvel::ellipsis());
}
