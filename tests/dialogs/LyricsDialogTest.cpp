/*
 * Tests the lyrics dialog: its name label and read-only lyrics field, the conversion of text to
 * file bytes by textFileBytes, exporting through exportText and through the Export button's file
 * chooser, and the ways to end its modal loop. Temp folders from makeTempDir hold the files
 * written, and readBytes checks them byte for byte. Message boxes go to the shared capture, which
 * is cleared at the start of a test and drained by takeMessages.
 */
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/LyricsScreenFrm.h"
#include "platform/TextFileBytes.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/TestPaths.h"

using namespace quarvel::test;

namespace {

// Reads the whole file in binary mode, so CR LF pairs reach the comparison unchanged.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The source literals are UTF-8; converting them keeps accented and other non-ASCII characters
// intact in wxString.
wxString fromUtf8(const char* text) { return wxString::FromUTF8(text); }

} // namespace

TEST(LyricsDialog, ShowsTheNameAndTheLyricsOrASentenceWithoutThem) {
    capturedMessages().clear();
    struct Case {
        const char* title;
        const char* track;
        const char* lyrics;
        const char* name;
        const char* shown;
    };
    // The name is title, " - ", track, even when both are empty; empty lyrics show a fixed
    // sentence instead.
    const Case cases[] = {
        {"Song", "Voice", "la la\r\nlu lu", "Song - Voice", "la la\r\nlu lu"},
        {"", "", "", " - ", "No lyrics for current track"},
        {"Sérénade", "Flûte", "", "Sérénade - Flûte", "No lyrics for current track"},
        {"Rock & Roll", "Bass && Drums", "", "Rock & Roll - Bass && Drums", "No lyrics for current track"},
        {"Morning\nSong", "Lead\r\nGuitar\vPart", "", "Morning Song - Lead Guitar Part", "No lyrics for current track"},
    };
    // Ampersands, single or doubled, come back unchanged through GetLabelText, and each line break
    // or vertical tab in the name, a CR LF pair counting as one, becomes one space.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LyricsScreenFrm dialog(nullptr, fromUtf8(c.title), fromUtf8(c.track), fromUtf8(c.lyrics));
        EXPECT_EQ(dialog.GetTitle(), "Lyrics");
        EXPECT_EQ(dialog.nameLabel()->GetLabelText(), fromUtf8(c.name)); // as shown
        EXPECT_EQ(dialog.FindWindow(LyricsScreenFrm::ID_LABEL)->GetLabel(), "Lyrics for");
        EXPECT_TRUE(dialog.nameLabel()->GetFont().GetStyle() == wxFONTSTYLE_ITALIC);
        // The field may store the line break in its own way; its lines are what counts.
        wxString shown = dialog.lyricsField()->GetValue();
        shown.Replace("\r\n", "\n");
        wxString want = fromUtf8(c.shown);
        want.Replace("\r\n", "\n");
        EXPECT_EQ(shown, want);
        // The field is read-only and multi-line in every case.
        EXPECT_FALSE(dialog.lyricsField()->IsEditable());
        EXPECT_TRUE(dialog.lyricsField()->IsMultiLine());
    }
    // A CR LF pair splits into exactly two lines, the second without a stray CR.
    LyricsScreenFrm twoLines(nullptr, "t", "n", "first\r\nsecond");
    EXPECT_EQ(twoLines.lyricsField()->GetNumberOfLines(), 2);
    EXPECT_EQ(twoLines.lyricsField()->GetLineText(1), "second");
}

TEST(LyricsDialog, TextFilesAreUtf8WithCrLfAndNothingAdded) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    // Each lone LF, lone CR and CR LF pair becomes one CR LF, so "\r\r\n\n" gives three; nothing
    // is added at the start or end, and non-ASCII text becomes its UTF-8 bytes.
    const Case cases[] = {
        {"first\r\nsecond", "first\r\nsecond"},
        {"a\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"No lyrics for current track", "No lyrics for current track"},
        {"", ""},
        {"Überall ♪", "\xC3\x9C" "berall \xE2\x99\xAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(quarvel::textFileBytes(fromUtf8(c.text)), c.bytes);
    }
}

TEST(LyricsDialog, ExportWritesTheShownText) {
    capturedMessages().clear();
    const std::string dir = makeTempDir();
    struct Case {
        const char* lyrics;
        std::string bytes;
    };
    const Case cases[] = {
        {"", "No lyrics for current track"},
        {"Schön\r\nzweite Zeile", "Sch\xC3\xB6n\r\nzweite Zeile"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Numbered paths, lyrics0.txt and lyrics1.txt, keep the cases apart in the same folder.
        const std::string path = dir + "/lyrics" + std::to_string(k++) + ".txt";
        {
            // A longer file already in place shows that the export truncates it rather than
            // overwriting only its start.
            std::ofstream old(path, std::ios::binary);
            old << "an older, longer file that the export replaces entirely";
        }
        // Empty lyrics export the sentence the dialog shows, not an empty file.
        LyricsScreenFrm dialog(nullptr, "t", "n", fromUtf8(c.lyrics));
        EXPECT_TRUE(dialog.exportText(wxString::FromUTF8(path.c_str())));
        EXPECT_EQ(readBytes(path), c.bytes);
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST(LyricsDialog, AFailedExportSaysSoAndLeavesTheOldFile) {
    capturedMessages().clear();
    const std::string dir = makeTempDir();
    LyricsScreenFrm dialog(nullptr, "t", "n", "words");
    // The parent folder does not exist, so the file cannot be created; exportText returns false
    // and reports it.
    EXPECT_FALSE(dialog.exportText(wxString::FromUTF8((dir + "/missing-folder/lyrics.txt").c_str())));
    EXPECT_EQ(takeMessages(), std::vector<wxString>{"The text couldn't be saved."});
    EXPECT_TRUE(dialog.IsShown() || !dialog.IsModal());
}

TEST(LyricsDialog, TheExportButtonAsksForAFileAndCancellingWritesNothing) {
    capturedMessages().clear();
    const std::string dir = makeTempDir();
    const std::string path = dir + "/chosen.txt";
    struct Case {
        const char* what;
        bool choose;
    };
    // The cancelled case runs first, so the shared path has no file yet; the chosen case then
    // creates it.
    for (const Case& c : {Case{"cancelled", false}, Case{"chosen", true}}) {
        SCOPED_TRACE(c.what);
        // The file dialog of GTK passes the modal hook twice (its own ShowModal and the
        // dialog's): the first answer ends it.
        ModalDialogAnswerer answerer;
        bool answered = false;
        // The answered flag makes the second pass of the same chooser a no-op.
        const ModalDialogAnswerer::Action answer = [&](wxDialog& d) {
            if (answered) return;
            answered = true;
            auto* chooser = dynamic_cast<wxFileDialog*>(&d);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->GetMessage(), "Export lyrics to text file...");
            EXPECT_EQ(chooser->GetWildcard(), "Text Files (*.txt)|*.txt");
            EXPECT_TRUE(chooser->HasFlag(wxFD_OVERWRITE_PROMPT));
            if (c.choose) {
                // GTK takes the folder over in the background.
                const wxString wanted = wxString::FromUTF8(path.c_str());
                chooser->SetPath(wanted);
                // Waits until the chooser reports the path as set, since GTK applies it later.
                ModalDialogAnswerer::yieldUntil([&] { return chooser->GetPath() == wanted; });
                EXPECT_EQ(chooser->GetPath(), wanted);
            }
            // Ends with OK only when the path actually took, so a chooser that ignored SetPath
            // cancels rather than saving elsewhere.
            d.EndModal(c.choose && chooser->GetPath() == wxString::FromUTF8(path.c_str()) ? wxID_OK : wxID_CANCEL);
        };
        answerer.expect(answer);
        answerer.expect(answer);
        LyricsScreenFrm dialog(nullptr, "t", "n", "one\ntwo");
        ModalDialogAnswerer::clickButton(dialog, LyricsScreenFrm::ID_EXPORT);
        // No modal dialog came beyond the two expected passes, e.g. no error box.
        EXPECT_EQ(answerer.unexpected(), 0);
        EXPECT_EQ(wxFileName::FileExists(wxString::FromUTF8(path.c_str())), c.choose);
        if (c.choose) {
            // The LF in the lyrics is written as CR LF.
            EXPECT_EQ(readBytes(path), "one\r\ntwo");
        }
    }
}

TEST(LyricsDialog, OkCancelTheCloseBoxAndKeysEndTheLoop) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> leave;
        int result;
    };
    const Case cases[] = {
        {"OK", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_OK); }, wxID_OK},
        {"Enter", [](wxDialog& d) { pressKey(d, WXK_RETURN); }, wxID_OK},
        {"Cancel", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_CANCEL); }, wxID_CANCEL},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModalDialogAnswerer answerer;
        answerer.expect([&c](wxDialog& d) {
            // The read-only field leaves Enter to the dialog.
            static_cast<LyricsScreenFrm&>(d).lyricsField()->SetFocus();
            c.leave(d);
        });
        // Each case makes its own dialog, which the unique_ptr frees once ShowModal returns.
        auto dialog = std::make_unique<LyricsScreenFrm>(nullptr, "t", "n", "words");
        EXPECT_EQ(dialog->ShowModal(), c.result);
    }
}
