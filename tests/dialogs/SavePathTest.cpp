// Names typed into a save dialog: the extension of the file type asked for is added to a
// name that has none, and only then.
#include <gtest/gtest.h>
#include <wx/file.h>

#include "dialogs/SavePath.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"

TEST(SavePath, ANameWithoutExtensionGetsTheFirstOneOfTheWildcard) {
    const struct {
        const char* path;
        const char* wildcard;
        const char* expected;
    } cases[] = {
        {"/home/me/etude", "QVL files (*.qvl)|*.qvl", "/home/me/etude.qvl"},
        {"/home/me/etude.qvl", "QVL files (*.qvl)|*.qvl", "/home/me/etude.qvl"},
        {"/home/me/etude.QVL", "QVL files (*.qvl)|*.qvl", "/home/me/etude.QVL"},
        {"/home/me/etude.txt", "QVL files (*.qvl)|*.qvl", "/home/me/etude.txt"}, // a chosen extension stays
        {"/home/me/tab", "JPEG files (*.jpeg, *.jpg)|*.jpeg;*.jpg", "/home/me/tab.jpeg"},
        {"/home/me/v1.2/song", "Power Tab files (*.ptb)|*.ptb", "/home/me/v1.2/song.ptb"}, // a dot in a folder
        {"/home/me/song", "Any file|*", "/home/me/song"},
        {"/home/me/song", "", "/home/me/song"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(quarvel::withWildcardExtension(c.path, c.wildcard), c.expected);
    }
    EXPECT_EQ(quarvel::firstWildcardExtension("Text Files (*.txt)|*.txt"), "txt");
}

TEST(SavePath, AddingTheExtensionAsksBeforeAnExistingFileIsReplaced) {
    using quarvel::test::capturedMessages;
    const wxString dir = wxString::FromUTF8(quarvel::test::makeTempDir());
    const wxString typed = dir + "/etude";
    const wxString existing = typed + ".qvl";
    const char* const wildcard = "QVL files (*.qvl)|*.qvl";

    capturedMessages().clear();
    EXPECT_EQ(quarvel::confirmedSavePath(typed, wildcard), existing); // nothing there yet: no question
    EXPECT_TRUE(capturedMessages().texts().empty());

    wxFile(existing, wxFile::write).Write("old");
    capturedMessages().queueAnswer(wxID_NO);
    EXPECT_EQ(quarvel::confirmedSavePath(typed, wildcard), ""); // "No": nothing is written
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], "A file named \"etude.qvl\" already exists. Do you want to replace it?");
    capturedMessages().queueAnswer(wxID_YES);
    EXPECT_EQ(quarvel::confirmedSavePath(typed, wildcard), existing);
    // A name typed whole was asked about by the file dialog itself.
    EXPECT_EQ(quarvel::confirmedSavePath(existing, wildcard), existing);
    EXPECT_EQ(capturedMessages().texts().size(), 2u);
    capturedMessages().clear();
}
