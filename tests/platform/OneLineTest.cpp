/*
 * Checks quarvel::oneLine against a table of texts. Each run of line breaks, tabs and C0 or C1
 * control characters becomes one space, even at the ends or when the text is nothing but breaks.
 * Ordinary spaces, other scripts and format marks such as U+200F stay as they are.
 */
#include <gtest/gtest.h>

#include "platform/OneLine.h"

TEST(OneLine, EachRunOfLineBreaksTabsAndControlCharactersBecomesOneSpace) {
    // The NUL case builds its wxString with an explicit length of 3 so the embedded '\0' is kept.
    // A run collapses whole: "\r\n\r\n\t" gives one space, while "A \n B" keeps the spaces beside
    // the break, three in all.
    const struct {
        const char* what;
        wxString text;
        wxString line;
    } cases[] = {
        {"no break", "Lead Guitar", "Lead Guitar"},
        {"line feeds", "Lead\nGuitar\nPart", "Lead Guitar Part"},
        {"CR LF, blank lines and a tab in one run", "Verse\r\n\r\n\tChorus", "Verse Chorus"},
        {"vertical tab, form feed", "A\vB\fC", "A B C"},
        {"NUL, escape and delete", wxString("A\0B", 3) + "\x1b" + "C\x7f", "A B C "},
        {"next line and a C1 control", wxString("A") + wxUniChar(0x85) + "B" + wxUniChar(0x9B) + "C", "A B C"},
        {"line and paragraph separators", wxString::FromUTF8("A\u2028B\u2029\u2029C"), "A B C"},
        {"spaces beside a break stay", "A \n B", "A   B"},
        {"breaks at both ends", "\nA\n", " A "},
        {"only breaks", "\r\n\r\n", " "},
        {"", "", ""},
        {"other scripts and marks unchanged", wxString::FromUTF8("شيء\u200F 🎸 中文"), wxString::FromUTF8("شيء\u200F 🎸 中文")},
    };
    for (const auto& c : cases) {
        // Tags each failure with the row's description, since the texts themselves are mostly
        // invisible characters.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quarvel::oneLine(c.text), c.line);
    }
}
