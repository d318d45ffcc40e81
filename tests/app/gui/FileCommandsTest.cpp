// The main window's File, Score, Options and Help commands and closing, driven by menu
// events with their dialogs answered through the modal-dialog hook (file dialogs with a
// path): files written and read back, every export format, failures, dropped files.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "analyzer/ExportFile.h"
#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/DesktopOpen.h"
#include "app/LumbrelFrm.h"
#include "app/ProductPage.h"
#include "dialogs/AboutDlgDlg.h"
#include "dialogs/ImpossibleSettingsFrm.h"
#include "dialogs/LyricsScreenFrm.h"
#include "dialogs/PTBWarningDlg.h"
#include "dialogs/ScoreOptionsFrm.h"
#include "dialogs/userSavePromptFrm.h"
#include "platform/FileIO.h"
#include "platform/ImageHandlers.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/app/gui/ConversionTestSupport.h"
#include "tests/app/gui/MainWindowFixture.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/TimeoutScale.h"

using quarvel::test::capturedMessages;
using quarvel::test::ModalDialogAnswerer;
using quarvel::test::runIdle;

namespace {

// A small tab: 4/4 at 120, four quarter notes and a chord on a standard guitar.
void fillTab(TablatureControl& tab, const wxString& title = "Etude", const wxString& track = "Lead") {
    // Builds the tab from scratch: clearCanvas empties the document first, so repeated calls on
    // the same tab never add to its notes. With 480 ticks per quarter, the four quarters start at
    // ticks 0, 480, 960 and 1440. The chord then starts at 1920 and lasts 1920 ticks, a whole bar
    // of 4/4. That gives six notes in all, the count the load and drop checks expect.
    TablatureDocument& doc = tab.document();
    doc.clearCanvas();
    doc.setTimeDivision(480);
    Tempo tempo;
    doc.setTempoMap(1, &tempo);
    TimeSignature four;
    doc.setTimeSigMap(1, &four);
    const int notes[][2] = {{0, 3}, {1, 2}, {2, 0}, {3, 2}};
    long tick = 0;
    for (const auto& note : notes) {
        doc.beginChord();
        // The arguments are string, fret, length as a fraction of a whole note, then the start and
        // end ticks. For example {1, 2} puts fret 2 on string 1 from tick 480 to tick 960.
        doc.addNote(note[0], note[1], 0.25f, false, 100, tick, tick + 480, false);
        doc.endChord();
        tick += 480;
    }
    doc.beginChord();
    doc.addNote(4, 1, 1.0f, false, 100, tick, tick + 1920, false);
    doc.addNote(5, 0, 1.0f, false, 100, tick, tick + 1920, false);
    doc.endChord();
    doc.setTitle(title);
    doc.setTrackName(track);
    doc.setLyrics("la la la");
    // Sets a MIDI source path and the MIDI state, so the tests can tell whether a later load or
    // drop replaced them.
    tab.getContext()->setFilename("/music/etude.mid");
    tab.getContext()->setState(STATE_MIDI);
    // Called last, after every note and text has been set on the document.
    tab.finalise();
}

// GTK's print dialog runs a loop of its own, outside the toolkit's modal loop: it is
// answered as GTK dialogs are, with a response (looked up at run time: the tests are not
// built against the GTK headers).
bool cancelGtkPrintDialog() {
    // The same layout as GLib's list node, so the list returned through dlsym can be walked
    // without the GTK headers.
    struct GList {
        void* data;
        GList* next;
        GList* prev;
    };
    using ListToplevels = GList* (*)();
    using TypeName = const char* (*)(void*);
    using Response = void (*)(void*, int);
    using FreeList = void (*)(GList*);
    // dlsym with RTLD_DEFAULT searches the symbols already loaded into the process, here the
    // toolkit's GTK libraries.
    const auto list = reinterpret_cast<ListToplevels>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
    const auto response = reinterpret_cast<Response>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    const auto freeList = reinterpret_cast<FreeList>(dlsym(RTLD_DEFAULT, "g_list_free"));
    // If any of the four functions cannot be found, the function gives up and returns false. The
    // caller then reports that no print dialog was shown.
    if (!list || !typeName || !response || !freeList) return false;
    void* dialog = nullptr;
    // Polls the top-level windows while the event loop keeps running, until one of them has the
    // print dialog's type name. If several match, the last one found is kept.
    ModalDialogAnswerer::yieldUntil([&] {
        GList* windows = list();
        for (GList* w = windows; w; w = w->next)
            if (wxString(typeName(w->data)) == "GtkPrintUnixDialog") dialog = w->data;
        // The list is freed after each poll; the windows it names are left alone.
        freeList(windows);
        return dialog != nullptr;
    });
    // yieldUntil can return without the dialog ever appearing, so the pointer is checked before it
    // is answered.
    if (!dialog) return false;
    response(dialog, -6); // GTK_RESPONSE_CANCEL
    return true;
}

// The unsaved-tablatures prompt's question, both of its lines.
std::string promptQuestion(const wxDialog& prompt) {
    // Joins the two static texts with " / ", the same form as kQuitQuestion and kCloseQuestion, so
    // a whole question is compared in one check.
    return (prompt.FindWindow(userSavePromptFrm::ID_TEXT1)->GetLabel() + " / " +
            prompt.FindWindow(userSavePromptFrm::ID_TEXT2)->GetLabel())
        .utf8_string();
}
// The expected questions, written in promptQuestion's joined form; quitting and closing tabs word
// the first line differently.
const char* const kQuitQuestion = "Are you sure you want to quit? The following tablatures / are unsaved:";
const char* const kCloseQuestion = "Are you sure you want to close? The following tablatures / are unsaved:";

class FileCommandsTest : public quarvel::test::MainWindowFixture {
protected:
    // Pending events from the fixture's startup are handled and the captured messages cleared, so
    // each test counts only the messages its own commands cause.
    void SetUp() override {
        MainWindowFixture::SetUp();
        runIdle();
        capturedMessages().clear();
    }
    void TearDown() override {
        // Resets the desktop openers before the window goes. Some tests install lambdas that
        // capture local vectors by reference, and those must not outlive the test.
        quarvel::setDesktopOpeners({}, {});
        MainWindowFixture::TearDown();
    }
    // Field 0 of the status bar, where the commands show "Ready" or their "please wait" texts.
    wxString status() const { return frame->GetStatusBar()->GetStatusText(0); }

    // Answers the next file dialog with path (OK), checking its caption and wildcard and
    // the status text shown meanwhile; an empty path cancels it.
    void answerFile(const wxString& path, const wxString& caption = "", const wxString& wildcard = "",
                    long style = 0, const wxString& statusMeanwhile = "") {
        // Everything is captured by value because the expectation runs later, inside the command
        // that opens the dialog, after answerFile has returned.
        answerer.expect([this, path, caption, wildcard, style, statusMeanwhile](wxDialog& dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(&dialog);
            // Any other dialog arriving here fails at once and names its class.
            ASSERT_NE(files, nullptr) << dialog.GetClassInfo()->GetClassName();
            if (!caption.empty()) {
                EXPECT_EQ(files->GetMessage(), caption);
            }
            if (!wildcard.empty()) {
                EXPECT_EQ(files->GetWildcard(), wildcard);
            }
            if (style) {
                // Only the open, save and overwrite-prompt bits are compared; other style flags of
                // the dialog do not count. For example wxFD_SAVE | wxFD_OVERWRITE_PROMPT requires
                // exactly those two bits.
                EXPECT_EQ(files->GetWindowStyle() & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT), style);
            }
            if (!statusMeanwhile.empty()) {
                // Read while the dialog is still up, so it checks the text the command shows
                // before it starts its work.
                EXPECT_EQ(status(), statusMeanwhile);
            }
            if (path.empty()) {
                dialog.EndModal(wxID_CANCEL);
                return;
            }
            // Picks the path in the dialog as a user would, so the command's own code decides what
            // to do with the name, such as adding an extension.
            EXPECT_TRUE(ModalDialogAnswerer::choosePath(*files, path)) << path;
        });
        answerer.expect([](wxDialog&) {}); // the file dialog passes the hook twice
    }
    // Every file a test makes is placed in the fixture's folder dir.
    wxString path(const wxString& name) const { return wxFileName(dir, name).GetFullPath(); }

    // Shared by every test. Expectations are used up in the order they were queued, one for each
    // dialog that passes the hook.
    ModalDialogAnswerer answerer;
};

} // namespace

TEST_F(FileCommandsTest, SaveThenLoadReadsTheTabBackInAnotherTab) {
    fillTab(*current());
    // A value other than the default, so the load below shows that the transposition is stored in
    // the .qvl file.
    current()->getContext()->setTranspositionValue(3);
    current()->setSaved(false);
    const wxString file = path("etude.qvl");
    answerFile(file, "Save tablature", "QVL files (*.qvl)|*.qvl", wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
               "Saving tablature, please wait...");
    command(LumbrelFrm::ID_MNU_SAVE_TABLATURE);
    // Both passes of the file dialog were consumed, which shows the command really opened it.
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_TRUE(wxFileExists(file));
    EXPECT_TRUE(current()->getSaved());
    EXPECT_EQ(status(), "Ready");
    EXPECT_TRUE(capturedMessages().texts().empty());

    // Into a new tab, which takes the file's contents, label and scores.
    TablatureControl* source = current();
    // The source's score is changed after saving, so the file on disk no longer matches it.
    source->setGlobalScore(5);
    // The new tab becomes current, so the Load command reads the file into it and not into the
    // source.
    command(LumbrelFrm::ID_MNU_NEW);
    TablatureControl* target = current();
    ASSERT_NE(target, source);
    const wxString nodeText = frame->getTreeCtrl()->GetItemText(target->getTreeID());
    answerFile(file, "Load tablature", "QVL files (*.qvl)|*.qvl", wxFD_OPEN, "Loading tablature, please wait...");
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(status(), "Ready");
    // Both tabs hold the same number of columns; six notes are the four quarters plus the two-note
    // chord.
    EXPECT_EQ(target->getNumEntities(), source->getNumEntities());
    EXPECT_EQ(target->getNumNotes(), 6);
    EXPECT_EQ(target->getTitle(), "Etude");
    EXPECT_EQ(target->getTrackName(), "Lead");
    EXPECT_EQ(target->getLyrics(), "la la la");
    EXPECT_EQ(target->getContext()->getFilename(), "/music/etude.mid"); // the file's, not the .qvl's path
    // Loading puts the tab in the tablature state, even though the saved tab was in the MIDI
    // state.
    EXPECT_EQ(target->getContext()->getState(), STATE_TABLATURE);
    EXPECT_EQ(target->getContext()->getTranspositionValue(), 3);
    EXPECT_EQ(pageLabel(target), "Etude");
    EXPECT_EQ(frame->getTreeCtrl()->GetItemText(target->getTreeID()), nodeText); // the node keeps its text
    // Compares string and fret of every note, column by column, against the source tab.
    for (int c = 0; c < source->getNumEntities(); ++c)
        for (int n = 0; n < source->getTabEntities()[c].getNumNotes(); ++n) {
            EXPECT_EQ(target->getTabEntities()[c].notes[n].stringNum, source->getTabEntities()[c].notes[n].stringNum);
            EXPECT_EQ(target->getTabEntities()[c].notes[n].fretNum, source->getTabEntities()[c].notes[n].fretNum);
        }
}

TEST_F(FileCommandsTest, ANameTypedWithoutExtensionGetsTheOneOfTheFileType) {
    fillTab(*current());
    // Turns off the Power Tab notice, so the PTB export goes straight to its file dialog and the
    // queue holds only file-dialog answers.
    frame->getSettings()->setDontShowPTBWarningAgain(true);
    const struct {
        int id;
        const char* typed;
        const char* written;
    } cases[] = {
        {LumbrelFrm::ID_MNU_SAVE_TABLATURE, "etude", "etude.qvl"},
        {LumbrelFrm::ID_MNU_EXPORT_PDF, "sheet", "sheet.pdf"},
        {LumbrelFrm::ID_MNU_EXPORT_JPEG, "picture", "picture.jpeg"},
        {LumbrelFrm::ID_MNU_EXPORT_PTB, "song", "song.ptb"},
        {LumbrelFrm::ID_MNU_SAVE_TABLATURE, "named.tab", "named.tab"}, // an extension of the user's own stays
    };
    // One file-dialog answer per case. A name without an extension gets the type's own extension;
    // JPEG, for example, writes "picture.jpeg" and not ".jpg".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        answerFile(path(c.typed));
        command(c.id);
        EXPECT_TRUE(answerer.allAnswered());
        EXPECT_TRUE(wxFileExists(path(c.written)));
        // Where an extension was added, no file under the bare typed name may be written next to
        // it.
        if (wxString(c.typed) != c.written) {
            EXPECT_FALSE(wxFileExists(path(c.typed)));
        }
    }
    EXPECT_TRUE(capturedMessages().texts().empty());

    EXPECT_TRUE(answerer.allAnswered());
}

TEST_F(FileCommandsTest, CancellingSaveOrLoadChangesNothingAndLeavesReady) {
    fillTab(*current());
    current()->setSaved(false);
    // An empty path makes answerFile cancel the dialog.
    answerFile("");
    command(LumbrelFrm::ID_MNU_SAVE_TABLATURE);
    EXPECT_FALSE(current()->getSaved());
    EXPECT_EQ(status(), "Ready");
    answerFile("");
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    EXPECT_EQ(status(), "Ready");
    // Still the MIDI state set by fillTab, so the cancelled load touched nothing.
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
    EXPECT_TRUE(answerer.allAnswered());
    // No dialog came up other than the two file dialogs.
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(FileCommandsTest, ASaveThatFailsLeavesTheTabUnsavedAndSaysSo) {
    fillTab(*current());
    current()->setSaved(false);
    // Folders that cannot be written to: /proc for everyone, one without write permission
    // for a user who is not root.
    std::vector<wxString> targets = {"/proc/etude.qvl"};
    const wxString locked = path("locked");
    ASSERT_TRUE(wxMkdir(locked));
    // Mode 0500 lets the owner read and enter the folder but not create files in it.
    ASSERT_EQ(chmod(locked.fn_str(), 0500), 0);
    // The root user bypasses file permissions, so the locked folder is only a failing target for
    // other users; /proc fails for every user.
    if (geteuid() != 0) targets.push_back(wxFileName(locked, "etude.qvl").GetFullPath());
    for (const wxString& target : targets) {
        SCOPED_TRACE(target.utf8_string());
        // Cleared on each pass, so the count of one applies to that target alone.
        capturedMessages().clear();
        answerFile(target);
        command(LumbrelFrm::ID_MNU_SAVE_TABLATURE);
        EXPECT_TRUE(answerer.allAnswered());
        EXPECT_FALSE(current()->getSaved());
        EXPECT_FALSE(wxFileExists(target));
        // Exactly one message: the failure is reported once, not once per layer.
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        EXPECT_EQ(capturedMessages().texts()[0], "File could not be saved.");
        EXPECT_EQ(status(), "Ready");
    }
    // Gives write permission back to the owner after the loop.
    chmod(locked.fn_str(), 0700);
}

// Every writer of the program refuses a target that exists and is not a regular file (a
// FIFO, a device, a link to one), says so and leaves it as it was: through the menu where
// the program has a command for it, else through the call its window makes. /dev/null itself
// is a target only for a user who cannot write in /dev, so that a failure here cannot take
// the system's /dev/null away; a device node of the test's own stands in for it.
TEST_F(FileCommandsTest, EveryWriterRefusesFifosAndDevicesAndLeavesThemAsTheyWere) {
    fillTab(*current());
    frame->getSettings()->setDontShowPTBWarningAgain(true);
    // Turns a menu command id into a writer: answer the file dialog with the target, run the
    // command, and check the dialog was used.
    const auto menu = [this](int id) {
        return [this, id](const wxString& target) {
            answerFile(target);
            command(id);
            EXPECT_TRUE(answerer.allAnswered());
        };
    };
    // Built directly and never shown; only its exportText is called.
    LyricsScreenFrm lyrics(frame, "Etude", "Lead", "la la la");
    // The six image formats share this message.
    const char* const imageFailure = "The image could not be written to %s";
    // Each writer's own failure message; %s stands for the target.
    const struct {
        const char* writer;
        const char* extension;
        bool fromMenu;
        std::function<void(const wxString&)> write;
        const char* message;
    } writers[] = {
        {".qvl", "qvl", true, menu(LumbrelFrm::ID_MNU_SAVE_TABLATURE), "File could not be saved."},
        {"PDF", "pdf", true, menu(LumbrelFrm::ID_MNU_EXPORT_PDF), "The PDF document could not be written to %s"},
        {"PNG", "png", true, menu(LumbrelFrm::ID_MNU_EXPORT_PNG), imageFailure},
        {"JPEG", "jpeg", true, menu(LumbrelFrm::ID_MNU_EXPORT_JPEG), imageFailure},
        {"BMP", "bmp", true, menu(LumbrelFrm::ID_MNU_EXPORT_BMP), imageFailure},
        {"XPM", "xpm", true, menu(LumbrelFrm::ID_MNU_EXPORT_XPM), imageFailure},
        {"PCX", "pcx", true, menu(LumbrelFrm::ID_MNU_EXPORT_PCX), imageFailure},
        {"PNM", "pnm", true, menu(LumbrelFrm::ID_MNU_EXPORT_PNM), imageFailure},
        {"Power Tab", "ptb", true, menu(LumbrelFrm::ID_MNU_EXPORT_PTB),
         "An error occurred at offset 0 while saving the file '%s'.\n\nGeneric write error"},
        {"settings", "qvs", false,
         [](const wxString& target) {
             AppSettings settings;
             settings.setSettingsFilename(target);
             EXPECT_FALSE(settings.saveSettings());
         },
         "The settings could not be saved to %s."},
        {"lyrics text", "txt", false, [&lyrics](const wxString& target) { EXPECT_FALSE(lyrics.exportText(target)); },
         "The text couldn't be saved."},
        {"analyzer text", "txt", false,
         [](const wxString& target) {
             // Calls the analyzer's writer directly, with the failure text it should report.
             EXPECT_FALSE(quarvel::analyzer::exportBytes(target, "Track 1\r\n", "The export failed."));
         },
         "The export failed."},
    };
    // Each writer gets its own folder named after it, so the entry count below covers only that
    // writer's targets.
    for (const auto& writer : writers) {
        const wxString folder = path(writer.writer);
        ASSERT_TRUE(wxMkdir(folder));
        // Names carry the writer's extension, so the menu's file dialog keeps the name as it is
        // and adds nothing.
        const auto at = [&](const char* name) { return wxFileName(folder, name, writer.extension).GetFullPath(); };
        struct Target {
            wxString path;
            mode_t type;
        };
        std::vector<Target> targets;
        // A named pipe: writing to it would block without a reader, and turning it into a regular
        // file would change its type.
        ASSERT_EQ(mkfifo(at("pipe").fn_str(), 0600), 0);
        targets.push_back({at("pipe"), S_IFIFO});
        // A symbolic link to /dev/null; it must still be a link afterwards, pointing to the same
        // place.
        ASSERT_EQ(symlink("/dev/null", at("null").fn_str()), 0);
        targets.push_back({at("null"), S_IFLNK});
        // Making a character device usually needs privilege, so this target is added only when
        // mknod succeeds.
        if (mknod(at("device").fn_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back({at("device"), S_IFCHR});
        // The menu's file dialog would add an extension to /dev/null.
        if (!writer.fromMenu && access("/dev", W_OK) != 0) targets.push_back({"/dev/null", S_IFCHR});
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(writer.writer) + " to " + target.path.utf8_string());
            capturedMessages().clear();
            // Runs the writer once; each writer reports its failure through the message sink.
            writer.write(target.path);
            wxString expected(writer.message);
            // Puts the target's path in place of %s. For the settings writer and a pipe this gives
            // "The settings could not be saved to <folder>/pipe.qvs.".
            expected.Replace("%s", target.path);
            // The captured list must equal exactly this one message.
            EXPECT_EQ(capturedMessages().texts(), std::vector<wxString>{expected});
            struct stat info {};
            // lstat does not follow links, so the symbolic link is seen as a link. Its type is
            // compared with the one it was made with, which shows the target was neither replaced
            // nor removed.
            ASSERT_EQ(lstat(target.path.fn_str(), &info), 0);
            EXPECT_EQ(info.st_mode & S_IFMT, target.type);
        }
        char linked[64] = {};
        // readlink returns the length without a terminating NUL. 9 is the length of "/dev/null",
        // and the buffer keeps one byte free so EXPECT_STREQ has its terminator.
        EXPECT_EQ(readlink(at("null").fn_str(), linked, sizeof linked - 1), 9);
        EXPECT_STREQ(linked, "/dev/null");
        const std::string folderPath = folder.utf8_string();
        // Counts what is left in the folder, including anything a writer might have left behind.
        const auto entries = std::distance(std::filesystem::directory_iterator(folderPath), {});
        // /dev/null lies outside the folder, so it is subtracted when it was the last target. For
        // example pipe, null, device and /dev/null make four targets and three entries.
        EXPECT_EQ(entries, static_cast<long>(targets.size() - (targets.back().path == "/dev/null")))
            << "a temporary file was left";
    }
}

TEST_F(FileCommandsTest, ABadTablatureFileChangesNothing) {
    fillTab(*current());
    const wxString bad = path("bad.qvl");
    // A file with the right extension whose contents cannot be read as a tablature.
    std::ofstream(bad.fn_str()) << "QVL but not really";
    const int columns = current()->getNumEntities();
    answerFile(bad);
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], "Invalid .qvl file");
    EXPECT_EQ(current()->getNumEntities(), columns);
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(current()->getContext()->getFilename(), "/music/etude.mid");
    // The page label is still the one the tab started with; fillTab never changed it, and the
    // failed load did not either.
    EXPECT_EQ(pageLabel(current()), "Empty tablature");

    capturedMessages().clear();
    // Dropping the same file goes through the same reading, with one message and no change.
    drop({bad});
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(current()->getContext()->getFilename(), "/music/etude.mid");
}

TEST_F(FileCommandsTest, EveryImageFormatIsWrittenAndReadsBack) {
    // Makes sure the image handlers are registered, so the exported files can be loaded back by
    // format.
    quarvel::ensureImageHandlers();
    fillTab(*current());
    const struct {
        int id;
        const char* caption;
        const char* wildcard;
        const char* name;
        wxBitmapType type;
    } formats[] = {
        {LumbrelFrm::ID_MNU_EXPORT_PNG, "Export to PNG", "PNG files (*.png)|*.png", "tab.png", wxBITMAP_TYPE_PNG},
        {LumbrelFrm::ID_MNU_EXPORT_JPEG, "Export to JPEG", "JPEG files (*.jpeg, *.jpg)|*.jpeg;*.jpg", "tab.jpg",
         wxBITMAP_TYPE_JPEG},
        {LumbrelFrm::ID_MNU_EXPORT_BMP, "Export to BMP", "BMP files (*.bmp)|*.bmp", "tab.bmp", wxBITMAP_TYPE_BMP},
        {LumbrelFrm::ID_MNU_EXPORT_XPM, "Export to XPM", "XPM files (*.xpm)|*.xpm", "tab.xpm", wxBITMAP_TYPE_XPM},
        {LumbrelFrm::ID_MNU_EXPORT_PCX, "Export to PCX", "PCX files (*.pcx)|*.pcx", "tab.pcx", wxBITMAP_TYPE_PCX},
        {LumbrelFrm::ID_MNU_EXPORT_PNM, "Export to PNM", "PNM files (*.pnm)|*.pnm", "tab.pnm", wxBITMAP_TYPE_PNM},
    };
    // Each format's file dialog is checked for its caption, wildcard and save style.
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        const wxString file = path(format.name);
        // The JPEG case types "tab.jpg", an extension its wildcard accepts, so the name is written
        // as typed.
        answerFile(file, format.caption, format.wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        command(format.id);
        EXPECT_TRUE(answerer.allAnswered());
        wxImage image;
        // Loading with the expected type shows the file really is in that format, not just named
        // for it.
        ASSERT_TRUE(image.LoadFile(file, format.type));
        EXPECT_GT(image.GetWidth(), 100);
        EXPECT_GT(image.GetHeight(), 100);
        // Not blank: the staff lines and notes are dark on white.
        int dark = 0;
        // Samples every second row and every second column, a quarter of the pixels, and counts
        // those whose red value is below 100.
        for (int y = 0; y < image.GetHeight(); y += 2)
            for (int x = 0; x < image.GetWidth(); x += 2) dark += image.GetRed(x, y) < 100;
        EXPECT_GT(dark, 50);
    }
    EXPECT_TRUE(capturedMessages().texts().empty());
}

TEST_F(FileCommandsTest, PdfExportIsReadByPdfinfoAndAFailedOneSaysSo) {
    fillTab(*current());
    const wxString file = path("tab.pdf");
    answerFile(file, "Export to PDF", "PDF files (*.pdf)|*.pdf", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    command(LumbrelFrm::ID_MNU_EXPORT_PDF);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(status(), "Ready");
    ASSERT_TRUE(wxFileExists(file));
    wxArrayString output;
    // Run synchronously, so the return value is pdfinfo's exit code; wxEXEC_NODISABLE keeps the
    // program's windows enabled while it runs.
    ASSERT_EQ(wxExecute(wxString("pdfinfo ") + file, output, wxEXEC_SYNC | wxEXEC_NODISABLE), 0)
        << "pdfinfo (poppler-utils) cannot read the export";
    const wxString facts = wxJoin(output, '\n');
    // pdfinfo pads its field names with spaces; the title comes from the tab's title, "Etude".
    EXPECT_TRUE(facts.Contains("Title:           Etude")) << facts.utf8_string();
    EXPECT_TRUE(facts.Contains("(A4)")) << facts.utf8_string();

    // A folder that cannot be written to: an error, and no file.
    answerFile("/proc/tab.pdf");
    command(LumbrelFrm::ID_MNU_EXPORT_PDF);
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_TRUE(capturedMessages().texts()[0].StartsWith("The PDF document could not be written"));
    EXPECT_EQ(status(), "Ready");
    // No partial file is left at the failed target.
    EXPECT_FALSE(wxFileExists("/proc/tab.pdf"));
    // The same for an image and a Power Tab file.
    capturedMessages().clear();
    answerFile("/proc/tab.png");
    command(LumbrelFrm::ID_MNU_EXPORT_PNG);
    // Set between the two commands so the Power Tab export opens only its file dialog and not the
    // notice first.
    frame->getSettings()->setDontShowPTBWarningAgain(true);
    answerFile("/proc/tab.ptb");
    command(LumbrelFrm::ID_MNU_EXPORT_PTB);
    // One failure message each for the PNG and the Power Tab write.
    EXPECT_EQ(capturedMessages().texts().size(), 2u);
    EXPECT_EQ(status(), "Ready");
    EXPECT_TRUE(answerer.allAnswered());
}

// An export holds the program up while it runs (a long piece makes a picture of tens of
// thousands of pixels): the busy cursor and a status text say so. Seen from inside the
// job, through the message a failed write shows before the job ends.
TEST_F(FileCommandsTest, EveryExportShowsThatItIsBusyWhileItRuns) {
    fillTab(*current());
    frame->getSettings()->setDontShowPTBWarningAgain(true);
    struct Seen {
        wxString status;
        bool busy;
    };
    // Takes a snapshot of the status text and busy cursor at the moment a message is shown, which
    // happens inside the export job, then passes the message on so it is still captured.
    struct WatchingSink final : quarvel::MessageSink {
        LumbrelFrm* frame;
        std::vector<Seen> seen;
        explicit WatchingSink(LumbrelFrm* f) : frame(f) {}
        int show(const wxString& text, const wxString& caption, long style) override {
            seen.push_back({frame->GetStatusBar()->GetStatusText(0), wxIsBusy()});
            return capturedMessages().show(text, caption, style);
        }
    } sink(frame);
    // Puts the previous sink back when the test leaves the scope, even when an ASSERT ends it
    // early.
    struct Restore {
        quarvel::MessageSink* previous;
        ~Restore() { quarvel::setMessageSink(previous); }
    } restore{quarvel::setMessageSink(&sink)};

    const struct {
        int id;
        const char* file;
        const char* status;
    } exports[] = {
        {LumbrelFrm::ID_MNU_EXPORT_PNG, "tab.png", "Saving to PNG, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_JPEG, "tab.jpeg", "Saving to JPEG, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_BMP, "tab.bmp", "Saving to BMP, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_XPM, "tab.xpm", "Saving to XPM, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_PCX, "tab.pcx", "Saving to PCX, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_PNM, "tab.pnm", "Saving to PNM, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_PDF, "tab.pdf", "Saving to PDF, please wait..."},
        {LumbrelFrm::ID_MNU_EXPORT_PTB, "tab.ptb", "Saving to Power Tab, please wait..."},
        {LumbrelFrm::ID_MNU_LYRICS, "lyrics.txt", "Saving text file, please wait..."},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file);
        sink.seen.clear();
        // Every write fails, so each export shows a message while it is still running.
        const wxString target = wxString("/proc/") + e.file; // cannot be written
        // The lyrics export starts from the lyrics window. Clicking Export there opens the nested
        // file dialog, which uses the answers answerFile queues next; then OK closes the window.
        if (e.id == LumbrelFrm::ID_MNU_LYRICS) {
            answerer.expect([](wxDialog& d) {
                ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_EXPORT);
                ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_OK);
            });
        }
        answerFile(target);
        command(e.id);
        EXPECT_TRUE(answerer.allAnswered());
        // One message per export; a second one would mean the failure was reported twice.
        ASSERT_EQ(sink.seen.size(), 1u) << "the failed write was not said";
        EXPECT_EQ(sink.seen[0].status, e.status);
        EXPECT_TRUE(sink.seen[0].busy);
        EXPECT_EQ(status(), "Ready");
        // After the job the busy cursor is gone and the status text is back to "Ready".
        EXPECT_FALSE(wxIsBusy());
    }
    EXPECT_EQ(answerer.unexpected(), 0);
}

// A tab never filled holds no notes; the picture and PDF exports still write their files.
TEST_F(FileCommandsTest, AnEmptyTabExportsAsPictureAndPdfButNotAsPowerTab) {
    const wxString png = path("empty.png");
    answerFile(png);
    command(LumbrelFrm::ID_MNU_EXPORT_PNG);
    EXPECT_TRUE(wxFileExists(png));
    const wxString pdf = path("empty.pdf");
    answerFile(pdf);
    command(LumbrelFrm::ID_MNU_EXPORT_PDF);
    EXPECT_TRUE(wxFileExists(pdf));
    EXPECT_TRUE(capturedMessages().texts().empty());

    command(LumbrelFrm::ID_MNU_EXPORT_PTB); // neither the notice nor a file dialog
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], "The tablature is empty.");
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(FileCommandsTest, PowerTabExportShowsTheNoticeUntilToldNotTo) {
    fillTab(*current());
    // The close box: false is stored and the export goes on.
    answerer.expect([this](wxDialog& d) {
        EXPECT_NE(dynamic_cast<PTBWarningDlg*>(&d), nullptr);
        // The box is ticked, but the window is closed through its close box rather than through
        // OK.
        static_cast<wxCheckBox*>(d.FindWindow(PTBWarningDlg::ID_DONT_SHOW))->SetValue(true);
        d.Close();
    });
    const wxString first = path("first.ptb");
    answerFile(first, "Export to PTB", "Power Tab files (*.ptb)|*.ptb", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    command(LumbrelFrm::ID_MNU_EXPORT_PTB);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_TRUE(wxFileExists(first));
    // Closing the notice does not store the box's value.
    EXPECT_FALSE(frame->getSettings()->getDontShowPTBWarningAgain());
    EXPECT_EQ(status(), "Ready");

    // OK with the box ticked stores true; the next export goes straight to the file dialog.
    answerer.expect([](wxDialog& d) {
        static_cast<wxCheckBox*>(d.FindWindow(PTBWarningDlg::ID_DONT_SHOW))->SetValue(true);
        ModalDialogAnswerer::clickButton(d, PTBWarningDlg::ID_OK);
    });
    answerFile(path("second.ptb"));
    command(LumbrelFrm::ID_MNU_EXPORT_PTB);
    // OK with the box ticked stores the setting.
    EXPECT_TRUE(frame->getSettings()->getDontShowPTBWarningAgain());
    // This time no notice is expected, only the file dialog.
    answerFile(path("third.ptb"));
    command(LumbrelFrm::ID_MNU_EXPORT_PTB);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(wxFileExists(path("third.ptb")));

    // And after a restart, through the settings file.
    frame->Destroy();
    runIdle();
    frame = new LumbrelFrm(nullptr);
    frame->Show(true);
    fillTab(*current());
    // Only the file dialog is answered; unexpected() being 0 shows the notice stayed hidden after
    // the restart.
    answerFile(path("fourth.ptb"));
    command(LumbrelFrm::ID_MNU_EXPORT_PTB);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(wxFileExists(path("fourth.ptb")));
}

// Writes the tab's Power Tab file through the menu for the importer check: run with
// QUARVEL_MENU_PTB_DIR set (tests/app/gui/menu_ptb_writer.sh), it also writes what the
// importer must read from it.
TEST_F(FileCommandsTest, PowerTabExportForTheImporterCheck) {
    // Without the variable the file goes into the test's own folder and no expected file is
    // written.
    const char* out = std::getenv("QUARVEL_MENU_PTB_DIR");
    const wxString target = out ? wxFileName(wxString::FromUTF8(out), "menu_export.ptb").GetFullPath()
                                : path("menu_export.ptb");
    fillTab(*current());
    frame->getSettings()->setDontShowPTBWarningAgain(true);
    answerFile(target);
    command(LumbrelFrm::ID_MNU_EXPORT_PTB);
    EXPECT_TRUE(answerer.allAnswered());
    ASSERT_TRUE(wxFileExists(target));
    EXPECT_TRUE(capturedMessages().texts().empty());
    if (out) {
        // Strings counted from 1 at the highest: the tab's strings 0 to 5 are 6 to 1.
        std::ofstream expected(wxFileName(wxString::FromUTF8(out), "menu_export.expected").GetFullPath().fn_str());
        // Two bars, because the four quarters fill the first bar and the chord the second. Each
        // beat gives its length ("4" for the quarters, "1" for the whole-note chord) and
        // string:fret pairs. For example the first note, string 0 fret 3, becomes n6:3.
        expected << "bars 2\ntempo 120\ntuning 64 59 55 50 45 40\n"
                    "beat 4 n6:3\nbeat 4 n5:2\nbeat 4 n4:0\nbeat 4 n3:2\nbeat 1 n2:1 n1:0\n";
    }
}

TEST_F(FileCommandsTest, PrintShowsItsStatusAndThePrintDialog) {
    fillTab(*current());
    wxString meanwhile;
    // Whatever dialog the hook sees here, the status text is read and the GTK print dialog, which
    // runs outside the hook, is cancelled.
    answerer.expect([this, &meanwhile](wxDialog&) {
        meanwhile = status();
        EXPECT_TRUE(cancelGtkPrintDialog()) << "no print dialog was shown";
    });
    command(LumbrelFrm::ID_MNU_PRINT);
    // The hook must have been passed at least once; the exact count is not fixed.
    EXPECT_GE(answerer.shown(), 1);
    EXPECT_EQ(meanwhile, "Printing...");
    EXPECT_EQ(status(), "Ready");
    EXPECT_TRUE(capturedMessages().texts().empty()); // cancelling is no error
}

TEST_F(FileCommandsTest, DroppedFiles) {
    // A .qvl file loads into the current tab, as the Load command does.
    fillTab(*current(), "Dropped", "Rhythm");
    // A transposition of its own, so the drop below shows it is read back from the file.
    current()->getContext()->setTranspositionValue(-2);
    const wxString qvl = path("dropped.qvl");
    // Written directly by the tab, without the menu.
    ASSERT_TRUE(current()->saveToFile(qvl));
    // The drop lands in the new, current tab.
    command(LumbrelFrm::ID_MNU_NEW);
    TablatureControl* target = current();
    current()->setGlobalScore(-1);
    drop({qvl});
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(target->getNumNotes(), 6);
    EXPECT_EQ(target->getContext()->getState(), STATE_TABLATURE);
    EXPECT_EQ(target->getContext()->getTranspositionValue(), -2);
    EXPECT_EQ(pageLabel(target), "Dropped");

    // Two files, or a type the program does not open: a message and no change.
    for (const auto& files : std::vector<std::vector<wxString>>{{qvl, qvl}, {path("song.midi")}, {path("notes.txt")}}) {
        capturedMessages().clear();
        drop(files);
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        // The two-file case has its own message; each single unsupported file gives "Unsupported
        // file type".
        EXPECT_EQ(capturedMessages().texts()[0], files.size() == 2 ? "Invalid object dropped" : "Unsupported file type");
        EXPECT_EQ(target->getNumNotes(), 6);
    }

    // A MIDI file (the extension in any case) opens as "Open MIDI file..." does.
    auto* steps = new quarvel::test::ScriptedSteps();
    steps->trackAnswers = {1};
    frame->setConversionSteps(steps);
    // An upper-case .MID extension is accepted, unlike the ".midi" name refused above.
    const wxString midi = quarvel::test::writeSongFile(dir, "song.MID");
    capturedMessages().clear();
    drop({midi});
    EXPECT_EQ(steps->tracksShown, 1);
    EXPECT_EQ(steps->conversions, 1);
    EXPECT_EQ(target->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(target->getContext()->getFilename(), midi);
    // The transposition read from the .qvl drop goes back to 0 for a newly opened MIDI file.
    EXPECT_EQ(target->getContext()->getTranspositionValue(), 0);
    EXPECT_EQ(target->getNumNotes(), 12);
    // A freshly converted tab counts as saved.
    EXPECT_TRUE(target->getSaved());
}

TEST_F(FileCommandsTest, ScorePropertiesWriteTitleAndTrackName) {
    fillTab(*current());
    answerer.expect([](wxDialog& d) {
        auto& dialog = dynamic_cast<ScoreOptionsFrm&>(d);
        EXPECT_EQ(dialog.titleField()->GetValue(), "Etude");
        EXPECT_EQ(dialog.trackNameField()->GetValue(), "Lead");
        EXPECT_EQ(dialog.instrumentField()->GetValue(), "Guitar (6 strings)");
        EXPECT_EQ(dialog.tuningField()->GetValue(), "Standard tuning - EADGBE");
        // An emptied title is shown as "Untitled" once the dialog is confirmed.
        dialog.titleField()->ChangeValue("");
        dialog.trackNameField()->ChangeValue("Solo");
        ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_SCORE_PROPERTIES);
    EXPECT_EQ(current()->getTitle(), "Untitled");
    EXPECT_EQ(current()->getTrackName(), "Solo");
    EXPECT_EQ(pageLabel(current()), "Empty tablature"); // the label keeps its text

    answerer.expect([](wxDialog& d) {
        dynamic_cast<ScoreOptionsFrm&>(d).titleField()->ChangeValue("Other");
        ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_TOOL_SCORE_PROPERTIES); // the tool runs the same command
    // Cancel drops the "Other" typed into the dialog.
    EXPECT_EQ(current()->getTitle(), "Untitled");
    EXPECT_TRUE(answerer.allAnswered());
}

// The title and track name are written into the .qvl file: an edit must not be lost on
// quit without the prompt, while OK without a change leaves a saved tab saved.
TEST_F(FileCommandsTest, AnEditInScorePropertiesMakesTheTabUnsaved) {
    fillTab(*current());
    const struct {
        const char* title;
        const char* track;
        bool savedAfter;
    } cases[] = {
        {"Etude", "Lead", true},  // unchanged
        {"Etude", "Solo", false}, // the track name
        {"Study", "Solo", false}, // the title
    };
    // The edits build on one another: the second case leaves "Solo" as the track, so the third
    // changes only the title.
    for (const auto& edit : cases) {
        SCOPED_TRACE(std::string(edit.title) + " / " + edit.track);
        // Each case starts from a saved tab, so the result shows only that edit's effect.
        current()->setSaved(true);
        answerer.expect([&edit](wxDialog& d) {
            auto& dialog = dynamic_cast<ScoreOptionsFrm&>(d);
            dialog.titleField()->ChangeValue(edit.title);
            dialog.trackNameField()->ChangeValue(edit.track);
            ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK);
        });
        command(LumbrelFrm::ID_MNU_SCORE_PROPERTIES);
        EXPECT_EQ(current()->getSaved(), edit.savedAfter);
    }
    // Closing now names the edited tab.
    wxArrayString listed;
    answerer.expect([&listed](wxDialog& d) {
        listed = dynamic_cast<userSavePromptFrm&>(d).shownLines();
        ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_CANCEL);
    });
    // Quitting with the tab unsaved shows the prompt; Cancel keeps the window open.
    command(LumbrelFrm::ID_MNU_EXIT);
    ASSERT_EQ(listed.size(), 1u);
    // The prompt lists the tab by its track name.
    EXPECT_EQ(listed[0], "- Solo");

    // An empty title on an "Untitled" tab changes nothing either.
    current()->setTitle("");
    current()->setSaved(true);
    answerer.expect([](wxDialog& d) {
        dynamic_cast<ScoreOptionsFrm&>(d).titleField()->ChangeValue("");
        ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_SCORE_PROPERTIES);
    EXPECT_TRUE(current()->getSaved());
    EXPECT_TRUE(answerer.allAnswered());
}

TEST_F(FileCommandsTest, LyricsShowsTheCurrentTabsTexts) {
    fillTab(*current());
    wxString name, lyrics;
    // The menu item and the tool button must open the same viewer.
    for (int id : {LumbrelFrm::ID_MNU_LYRICS, LumbrelFrm::ID_TOOL_LYRICS}) {
        answerer.expect([&](wxDialog& d) {
            auto* viewer = dynamic_cast<LyricsScreenFrm*>(&d);
            ASSERT_NE(viewer, nullptr);
            name = viewer->nameLabel()->GetLabelText();
            lyrics = viewer->lyricsField()->GetValue();
            ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_OK);
        });
        command(id);
        EXPECT_EQ(lyrics, "la la la");
        // Only contained, since the label may hold more than the title and track name.
        EXPECT_TRUE(name.Contains("Etude - Lead")) << name;
    }
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
}

// Titles and track names are shown as written: GTK would take a single "&" in a label as
// the mark of a keyboard shortcut and drop it.
TEST_F(FileCommandsTest, NamesWithAnAmpersandShowAsWritten) {
    // The track name holds two ampersands as written, and both must survive.
    fillTab(*current(), "Rock & Roll", "Bass && Drums");
    const wxString file = path("rock.qvl");
    ASSERT_TRUE(current()->saveToFile(file));
    answerFile(file);
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    EXPECT_EQ(pageLabel(current()), "Rock & Roll");

    wxString heading;
    answerer.expect([&heading](wxDialog& d) {
        heading = dynamic_cast<LyricsScreenFrm&>(d).nameLabel()->GetLabelText();
        ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_LYRICS);
    // Shown exactly as written: the single ampersand stays and the doubled one is not reduced to
    // one.
    EXPECT_EQ(heading, "Rock & Roll - Bass && Drums");
    EXPECT_TRUE(answerer.allAnswered());
}

TEST_F(FileCommandsTest, OutOfRangeAboutAndTheirTools) {
    answerer.expect([](wxDialog& d) {
        auto& dialog = dynamic_cast<ImpossibleSettingsFrm&>(d);
        // Allows such notes and sets a maximum of 42 in place of no limit.
        dialog.allowButton()->SetValue(true);
        dialog.noLimitBox()->SetValue(false);
        dialog.maximumField()->ChangeValue("42");
        ModalDialogAnswerer::clickButton(d, ImpossibleSettingsFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_OUT_OF_RANGE);
    // With this choice the conversion setting reads 0 and the threshold takes the typed 42.
    EXPECT_EQ(frame->getSettings()->getConvertImpossibleNotes(), 0);
    EXPECT_EQ(frame->getSettings()->getImpossibleThreshold(), 42);
    answerer.expect([](wxDialog& d) {
        EXPECT_NE(dynamic_cast<ImpossibleSettingsFrm*>(&d), nullptr);
        ModalDialogAnswerer::clickButton(d, ImpossibleSettingsFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_TOOL_OUT_OF_RANGE);
    // Cancel keeps the threshold at 42.
    EXPECT_EQ(frame->getSettings()->getImpossibleThreshold(), 42);

    answerer.expect([](wxDialog& d) {
        EXPECT_NE(dynamic_cast<AboutDlgDlg*>(&d), nullptr);
        EXPECT_EQ(d.GetTitle(), "About Quarvel");
        ModalDialogAnswerer::clickButton(d, AboutDlgDlg::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_ABOUT);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(FileCommandsTest, ManualsAndTheProductPageOpenFromTheDataFolderWithoutAShell) {
    std::vector<wxString> opened, browsed;
    // Records the paths and URLs instead of launching anything; returning true means the opening
    // worked.
    quarvel::setDesktopOpeners(
        [&](const wxString& p, const quarvel::NoApplicationHandler&) { opened.push_back(p); return true; },
        [&](const wxString& u, const quarvel::NoApplicationHandler&) { browsed.push_back(u); return true; });
    // Missing files are said, and nothing is launched.
    for (int id : {LumbrelFrm::ID_MNU_ENGLISH, LumbrelFrm::ID_MNU_FRENCH, LumbrelFrm::ID_MNU_DEUTSCH,
                   LumbrelFrm::ID_MNU_WEBSITE})
        command(id);
    // Before the files exist, each of the four commands reports one message.
    EXPECT_EQ(capturedMessages().texts().size(), 4u);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(browsed.empty());

    capturedMessages().clear();
    // Creates the four files in the test's folder, which the program takes as its data folder.
    for (const char* name : {"UserManual_EN.pdf", "UserManual_FR.pdf", "UserManual_DE.pdf", "quarvel.html"})
        std::ofstream(path(name).fn_str()) << "x";
    command(LumbrelFrm::ID_MNU_ENGLISH);
    command(LumbrelFrm::ID_MNU_FRENCH);
    command(LumbrelFrm::ID_MNU_DEUTSCH);
    command(LumbrelFrm::ID_MNU_WEBSITE);
    EXPECT_TRUE(capturedMessages().texts().empty());
    // The three manuals go to the file opener; the product page goes to the browser opener.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], path("UserManual_EN.pdf"));
    EXPECT_EQ(opened[1], path("UserManual_FR.pdf"));
    EXPECT_EQ(opened[2], path("UserManual_DE.pdf"));
    for (const wxString& p : opened) EXPECT_TRUE(wxFileName(p).IsAbsolute());
    ASSERT_EQ(browsed.size(), 1u);
    EXPECT_EQ(browsed[0], quarvel::productPageUrl());
    // The product page URL is a file URL pointing at quarvel.html in the data folder.
    EXPECT_EQ(wxFileName::URLToFileName(browsed[0]).GetFullPath(), path("quarvel.html"));

    // A desktop with no application for the file, known at once or only once its launcher
    // has ended: one message that says so, with the file's path.
    const struct {
        int id;
        const char* file;
        bool atOnce;
    } cases[] = {
        {LumbrelFrm::ID_MNU_ENGLISH, "UserManual_EN.pdf", true},
        {LumbrelFrm::ID_MNU_DEUTSCH, "UserManual_DE.pdf", false},
        {LumbrelFrm::ID_MNU_WEBSITE, "quarvel.html", true},
        {LumbrelFrm::ID_MNU_WEBSITE, "quarvel.html", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        capturedMessages().clear();
        const bool atOnce = c.atOnce;
        // When atOnce is true the opener reports failure by returning false. Otherwise it returns
        // true and queues the no-application callback, as a launcher that fails after it has ended
        // would.
        const auto desktop = [atOnce](const wxString&, const quarvel::NoApplicationHandler& noApplication) {
            if (!atOnce) wxTheApp->CallAfter(noApplication);
            return !atOnce;
        };
        quarvel::setDesktopOpeners(desktop, desktop);
        command(c.id);
        // Runs the queued callback before the messages are counted.
        runIdle();
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        EXPECT_EQ(capturedMessages().texts()[0], "No application is set to open this file:\n" + path(c.file));
    }
}

// The desktop's own launcher, xdg-open (here a stand-in on the search path), gets the
// file's path as its one argument, whatever characters it holds; when it finds no
// application the user gets one message, not the toolkit's as well, and not silence.
TEST_F(FileCommandsTest, TheDesktopsLauncherGetsThePathAndItsFailureIsSaidOnce) {
    const wxString data = path("data $(touch pwned) 'quoted' \\ ;");
    ASSERT_TRUE(wxMkdir(data));
    // Makes this folder the program's data folder, so the English manual is looked up inside it.
    quarvel::setAppPaths({settingsPath, data});
    const wxString manual = wxFileName(data, "UserManual_EN.pdf").GetFullPath();
    std::ofstream(manual.fn_str()) << "x";
    const wxString bin = path("bin");
    ASSERT_TRUE(wxMkdir(bin));
    const wxString launcher = wxFileName(bin, "xdg-open").GetFullPath();
    const wxString record = path("launched.txt");
    const wxString exitCode = path("exit-code");
    // The launcher reads its exit code before it leaves the record: once the record is
    // there, the next round may write its own code.
    std::ofstream(launcher.fn_str()) << "#!/bin/sh\ncode=$(cat '" << exitCode.utf8_string() << "')\n"
                                     << "printf '%s\\n%s' \"$#\" \"$1\" > '" << record.utf8_string()
                                     << ".part'\nmv '" << record.utf8_string() << ".part' '" << record.utf8_string()
                                     << "'\nexit $code\n";
    ASSERT_EQ(chmod(launcher.fn_str(), 0755), 0);
    wxString searchPath;
    wxGetEnv("PATH", &searchPath);
    // The test's bin folder comes first on the search path, so this xdg-open is the one found.
    ASSERT_TRUE(wxSetEnv("PATH", bin + ":" + searchPath));
    // Counts the toolkit's log records at warning level or worse, so a failed launch must not also
    // raise the toolkit's own error.
    struct CountingLog : wxLog {
        int errors = 0;
        void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
            if (level <= wxLOG_Warning) ++errors;
        }
    } log;
    // Puts back the log target and the search path when the test ends, including on an early
    // return.
    struct Restore {
        wxLog* log;
        wxString searchPath;
        ~Restore() {
            wxLog::SetActiveTarget(log);
            wxSetEnv("PATH", searchPath);
        }
    } restore{wxLog::SetActiveTarget(&log), searchPath};

    // Waits for what the launcher leaves behind (a watchdog, not a time limit).
    auto waitFor = [](const std::function<bool()>& done) {
        // Thirty seconds multiplied by the suite's timeout scale, after which the wait gives up.
        const wxLongLong deadline = wxGetLocalTimeMillis() + 30000 * quarvel::test::timeoutScale();
        while (!done() && wxGetLocalTimeMillis() < deadline) {
            // Keeps the event loop running, so the end of the launcher and any callback it
            // triggers are handled while waiting.
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return done();
    };
    // Exit code 0 is a launch that worked; 3 is taken as no application for the file.
    for (const char* code : {"0", "3"}) {
        SCOPED_TRACE(code);
        capturedMessages().clear();
        // The previous round's record is removed, so the wait sees this round's run.
        if (wxFileExists(record)) wxRemoveFile(record);
        std::ofstream(exitCode.fn_str()) << code;
        command(LumbrelFrm::ID_MNU_ENGLISH);
        ASSERT_TRUE(waitFor([&] { return wxFileExists(record); })) << "the launcher did not run";
        wxArrayString lines;
        std::ifstream in(record.fn_str());
        for (std::string line; std::getline(in, line);) lines.Add(wxString::FromUTF8(line));
        ASSERT_EQ(lines.size(), 2u);
        // Exactly one argument reached the launcher, and it is the path character for character.
        EXPECT_EQ(lines[0], "1");
        EXPECT_EQ(lines[1], manual);
        if (std::string(code) == "3") {
            // The failure is only known once the launcher has ended, so the message comes later.
            EXPECT_TRUE(waitFor([] { return !capturedMessages().texts().empty(); })) << "nothing was said";
            // Lets any further queued work run, so a second message would show up in the count.
            runIdle();
            ASSERT_EQ(capturedMessages().texts().size(), 1u);
            EXPECT_EQ(capturedMessages().texts()[0], "No application is set to open this file:\n" + manual);
        } else {
            EXPECT_TRUE(capturedMessages().texts().empty());
        }
    }
    EXPECT_EQ(log.errors, 0);
    EXPECT_FALSE(wxFileExists(wxFileName(data, "pwned").GetFullPath()));
    EXPECT_FALSE(wxFileExists("pwned"));
}

TEST_F(FileCommandsTest, ClosingWithUnsavedTabsAsksCancelKeepsOkClosesAndWritesSettings) {
    fillTab(*current(), "One", "Lead");
    current()->setSaved(false);
    // A new tab counts as saved, so only "One" and "Two" are listed.
    command(LumbrelFrm::ID_MNU_NEW); // new tabs count as saved
    command(LumbrelFrm::ID_MNU_NEW);
    fillTab(*current(), "Two", "Bass");
    current()->setSaved(false);

    wxArrayString listed;
    std::string question;
    answerer.expect([&listed, &question](wxDialog& d) {
        listed = dynamic_cast<userSavePromptFrm&>(d).shownLines();
        question = promptQuestion(d);
        ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_EXIT);
    runIdle();
    // Cancel keeps the main window among the top-level windows.
    ASSERT_NE(wxTopLevelWindows.Find(frame), nullptr) << "Cancel closed the window";
    EXPECT_EQ(question, kQuitQuestion);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], "- Lead");
    EXPECT_EQ(listed[1], "- Bass");
    // No settings file is written while the window stays open.
    EXPECT_FALSE(wxFileExists(settingsPath));

    // The close box asks the same; OK closes and the settings are written.
    frame->getSettings()->setImpossibleThreshold(77);
    answerer.expect([](wxDialog& d) { ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_OK); });
    frame->Close();
    runIdle();
    EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr);
    // The window has been closed and deleted, so frame must no longer point to it.
    frame = nullptr;
    EXPECT_TRUE(answerer.allAnswered());
    ASSERT_TRUE(wxFileExists(settingsPath));
    AppSettings written;
    written.setSettingsFilename(settingsPath);
    std::vector<std::uint8_t> bytes;
    // The file is read as bytes and parsed, to show the stored threshold of 77.
    ASSERT_TRUE(quarvel::readWholeFile(settingsPath, bytes));
    ASSERT_TRUE(written.fromBytes(bytes));
    EXPECT_EQ(written.getImpossibleThreshold(), 77);
}

TEST_F(FileCommandsTest, ClosingListsEveryUnsavedTabHoweverMany) {
    for (int i = 0; i < 130; ++i) {
        // The first tab already exists, so only 129 new ones are opened.
        if (i) command(LumbrelFrm::ID_MNU_NEW);
        current()->setTrackName(wxString::Format("Track %d", i + 1));
        current()->setSaved(false);
    }
    // Renamed last, so the final entry shows the list really runs to the end.
    current()->setTrackName("The last");
    wxArrayString listed;
    answerer.expect([&listed](wxDialog& d) {
        auto& prompt = dynamic_cast<userSavePromptFrm&>(d);
        listed = prompt.shownLines();
        // Usable: the buttons are on the screen.
        const wxRect ok = d.FindWindow(userSavePromptFrm::ID_OK)->GetScreenRect();
        // Even with 130 lines, the OK button lies inside the screen's usable area.
        EXPECT_TRUE(wxGetClientDisplayRect().Contains(ok));
        ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_EXIT);
    // All 130 unsaved tabs are listed, none left out.
    ASSERT_EQ(listed.size(), 130u);
    EXPECT_EQ(listed[0], "- Track 1");
    EXPECT_EQ(listed[129], "- The last");
    EXPECT_NE(wxTopLevelWindows.Find(frame), nullptr);
}

TEST_F(FileCommandsTest, ClosingWithEverythingSavedAsksNothing) {
    fillTab(*current());
    command(LumbrelFrm::ID_MNU_EXIT);
    runIdle();
    EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr);
    frame = nullptr;
    EXPECT_EQ(answerer.shown(), 0);
    // Settings are also written on a close that asks nothing.
    EXPECT_TRUE(wxFileExists(settingsPath));
}

TEST_F(FileCommandsTest, CloseAndCloseAllAskBeforeDiscardingUnsavedTabs) {
    fillTab(*current(), "One", "Lead");
    current()->setSaved(false);
    TablatureControl* lead = current();
    command(LumbrelFrm::ID_MNU_NEW); // new tabs count as saved
    TablatureControl* empty = current();
    command(LumbrelFrm::ID_MNU_NEW);
    fillTab(*current(), "Two", "Bass");
    current()->setSaved(false);
    TablatureControl* bass = current();
    // The prompt asks about closing, not about quitting the program.
    std::string question;
    // Queues an answer to the prompt that stores its lines and question and checks its title.
    // listed is captured by reference, so the caller's array must outlive the command.
    auto answerPrompt = [this, &question](wxArrayString& listed, int button) {
        question.clear();
        answerer.expect([&listed, &question, button](wxDialog& d) {
            listed = dynamic_cast<userSavePromptFrm&>(d).shownLines();
            question = promptQuestion(d);
            EXPECT_EQ(d.GetTitle(), "Unsaved tablatures");
            ModalDialogAnswerer::clickButton(d, button);
        });
    };

    // "Close" (menu and tool) on the unsaved tab names it; Cancel keeps it with its notes.
    for (int id : {int(LumbrelFrm::ID_MNU_CLOSE), int(LumbrelFrm::ID_TOOL_CLOSE)}) {
        wxArrayString listed;
        answerPrompt(listed, userSavePromptFrm::ID_CANCEL);
        command(id);
        EXPECT_EQ(question, kCloseQuestion);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0], "- Bass");
        // Cancel keeps all three tabs and leaves the unsaved one current, with its notes and tree
        // node.
        ASSERT_EQ(tabs()->GetPageCount(), 3u);
        EXPECT_EQ(current(), bass);
        EXPECT_EQ(bass->getNumNotes(), 6);
        EXPECT_TRUE(bass->getTreeID().IsOk());
    }
    // OK discards it.
    wxArrayString listed;
    answerPrompt(listed, userSavePromptFrm::ID_OK);
    command(LumbrelFrm::ID_MNU_CLOSE);
    EXPECT_EQ(tabs()->GetPageCount(), 2u);
    // OK removes the unsaved tab.
    EXPECT_EQ(tabs()->FindPage(bass), wxNOT_FOUND);
    // A saved tab closes without a question, whatever the other tabs hold.
    tabs()->SetSelection(tabs()->FindPage(empty));
    // Lets the page change be handled, so current() returns the empty tab.
    runIdle();
    // The count before, so the check below shows no dialog was shown for the saved tab.
    const int shownBefore = answerer.shown();
    command(LumbrelFrm::ID_MNU_CLOSE);
    EXPECT_EQ(answerer.shown(), shownBefore);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    // Closing the empty tab leaves only the first tab.
    EXPECT_EQ(current(), lead);

    // "Close all" lists every unsaved tab; Cancel keeps every tab, OK removes them all.
    command(LumbrelFrm::ID_MNU_NEW);
    command(LumbrelFrm::ID_MNU_NEW);
    fillTab(*current(), "Three", "Keys");
    current()->setSaved(false);
    answerPrompt(listed, userSavePromptFrm::ID_CANCEL);
    command(LumbrelFrm::ID_MNU_CLOSE_ALL);
    EXPECT_EQ(question, kCloseQuestion);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], "- Lead");
    EXPECT_EQ(listed[1], "- Keys");
    ASSERT_EQ(tabs()->GetPageCount(), 3u);
    EXPECT_EQ(tab(0), lead);
    EXPECT_EQ(lead->getNumNotes(), 6);
    answerPrompt(listed, userSavePromptFrm::ID_OK);
    command(LumbrelFrm::ID_MNU_CLOSE_ALL);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    // After "Close all" one empty tab remains, with the default label.
    EXPECT_EQ(current()->getNumNotes(), 0);
    EXPECT_EQ(tabs()->GetPageText(0), "Empty tablature");
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
    // With every tab saved, "Close all" asks nothing.
    command(LumbrelFrm::ID_MNU_NEW);
    // Only a new, saved tab exists, so nothing is asked.
    command(LumbrelFrm::ID_MNU_CLOSE_ALL);
    EXPECT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(FileCommandsTest, FullscreenInAndOutAfterATabSwitch) {
    command(LumbrelFrm::ID_MNU_NEW);
    command(LumbrelFrm::ID_MNU_FULLSCREEN);
    runIdle();
    EXPECT_TRUE(frame->IsFullScreen());
    // Switch tabs and add one while full screen; the tool bar still works.
    tabs()->SetSelection(0);
    runIdle();
    EXPECT_EQ(current(), tab(0));
    command(LumbrelFrm::ID_TOOL_NEW);
    runIdle();
    EXPECT_EQ(tabs()->GetPageCount(), 3u);
    wxButton* exit = frame->getExitFullscreenButton();
    ASSERT_TRUE(exit->IsShown());
    // A button click event sent straight to the exit button, as a user's click would produce.
    wxCommandEvent click(wxEVT_BUTTON, LumbrelFrm::ID_EXIT_FULLSCREEN);
    click.SetEventObject(exit);
    exit->ProcessWindowEvent(click);
    runIdle();
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(exit->IsShown());
    // And in again after the switch.
    command(LumbrelFrm::ID_MNU_FULLSCREEN);
    EXPECT_TRUE(frame->IsFullScreen());
    // The same event object is sent again to leave full screen a second time.
    exit->ProcessWindowEvent(click);
    EXPECT_FALSE(frame->IsFullScreen());
}
