// Closing, full-screen view, the option dialogs, the help commands and the tool buttons.
#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/notebook.h>

#include "analyzer/MIDI_AnalyzerFrm.h"
#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "app/PreferencesFrm.h"
#include "dialogs/userSavePromptFrm.h"
#include "music/MessageBoxes.h"
#include "search/gui/GAOptionsDialogDlg.h"
#include "tabview/gui/TablatureControl.h"

namespace {
// Modal command dialogs get a caption, system menu, close and minimise box, but no resize border
// or maximise box.
constexpr long kCommandDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;
}

// Walks the pages in notebook order, skips pages that are not TablatureControl and saved tabs; two
// unsaved tabs with the same track name give two entries, and all saved gives an empty array.
wxArrayString LumbrelFrm::unsavedTablatureNames() const {
    wxArrayString names;
    for (size_t page = 0; page < tabNotebook->GetPageCount(); ++page) {
        auto* tab = dynamic_cast<TablatureControl*>(tabNotebook->GetPage(page));
        if (tab && !tab->getSaved()) names.Add(tab->getTrackName());
    }
    return names;
}

// The names are copied into a contiguous vector so the dialog can take a pointer and count. quit
// starts false and is set only through the pointer the dialog holds, so a prompt closed without
// agreeing keeps the tabs. The member points at the dialog only while ShowModal runs.
bool LumbrelFrm::confirmDiscardingUnsaved(const wxArrayString& names, bool quitting) {
    // Every unsaved tab is listed, however many there are.
    const std::vector<wxString> list(names.begin(), names.end());
    bool quit = false;
    savePromptDialog = new userSavePromptFrm(
        nullptr, static_cast<int>(list.size()), list.data(), &quit, -1, "Unsaved", wxDefaultPosition, wxDefaultSize,
        kCommandDialogStyle, quitting ? userSavePromptFrm::Purpose::Quit : userSavePromptFrm::Purpose::Close);
    savePromptDialog->ShowModal();
    delete savePromptDialog;
    savePromptDialog = nullptr;
    return quit;
}

// A null or saved tab returns true without a prompt; otherwise a one-name list is asked about with
// the Close wording.
bool LumbrelFrm::confirmReplacing(const TablatureControl* tab) {
    if (!tab || tab->getSaved()) return true;
    wxArrayString name;
    name.Add(tab->getTrackName());
    return confirmDiscardingUnsaved(name, false);
}

// The frame is destroyed when nothing is unsaved, when the user lets the tabs go, or when the
// close cannot be vetoed; in the last case a refusal is ignored.
void LumbrelFrm::OnClose(wxCloseEvent& event) {
    const wxArrayString unsaved = unsavedTablatureNames();
    if (!unsaved.empty() && !confirmDiscardingUnsaved(unsaved, true) && event.CanVeto()) {
        event.Veto();
        return;
    }
    Destroy(); // the destructor writes the settings
}

// Close raises the close event, so quitting from the menu goes through OnClose and its unsaved
// prompt.
void LumbrelFrm::MenuQuit(wxCommandEvent&) { Close(); }

void LumbrelFrm::Mnufullscreen1063Click0(wxCommandEvent&) {
    // The button is shown before the layout below runs, so layoutPanes sees it and keeps the
    // notebook clear of it.
    exitFullscreenButton->Show();
    ShowFullScreen(true, wxFULLSCREEN_NOMENUBAR | wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION);
    // Without a menu bar the button is the way back: nothing may lie over it, or a tab
    // page added or selected later takes its clicks. The tab notebook ends above it.
    layoutPanes();
}

// Hidden first, so that the layout after leaving full screen gives the button's space back to the
// panes.
void LumbrelFrm::undofullscreen(wxCommandEvent&) {
    exitFullscreenButton->Hide();
    ShowFullScreen(false);
    layoutPanes();
}

// Escape reuses the exit button's command with a made-up event; other keys, and Escape outside
// full screen, are skipped on to other handlers.
void LumbrelFrm::leaveFullscreenOnEscape(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && IsFullScreen()) {
        wxCommandEvent none(wxEVT_BUTTON, ID_EXIT_FULLSCREEN);
        undofullscreen(none);
        return;
    }
    event.Skip();
}

void LumbrelFrm::Mnupreferences1031Click(wxCommandEvent&) {
    // A new dialog is made for each use on the shared settings, and is deleted once ShowModal
    // returns.
    preferencesDialog = new PreferencesFrm(nullptr, settings, -1, "Quarvel preferences", wxDefaultPosition,
                                           wxDefaultSize, kCommandDialogStyle);
    preferencesDialog->ShowModal();
    delete preferencesDialog;
    preferencesDialog = nullptr;
}

void LumbrelFrm::Mnuanalysemidi1043Click(wxCommandEvent&) {
    // The analyzer reads the tab's source file afresh; only a converted MIDI track has one.
    if (!currentTab || currentTab->getContext()->getState() != STATE_MIDI) {
        errorMessage("No MIDI file open or selected.");
        return;
    }
    midiAnalyzer = new MIDI_AnalyzerFrm(nullptr, currentTab->getContext()->getFilename(), -1, "MIDI Analyzer",
                                        wxDefaultPosition, wxDefaultSize, kCommandDialogStyle);
    midiAnalyzer->ShowModal();
    delete midiAnalyzer;
    midiAnalyzer = nullptr;
}

void LumbrelFrm::Mnugaoptions1023Click(wxCommandEvent&) {
    // The options dialog is reused, not created or deleted here; without one the command does
    // nothing.
    if (gaOptionsDialog) gaOptionsDialog->ShowModal();
}

// Tool buttons: each runs the menu command of the same picture with a fresh event.
#define QUARVEL_TOOL_RUNS(tool, command)          \
    void LumbrelFrm::tool(wxCommandEvent&) {      \
        wxCommandEvent fresh(wxEVT_MENU);         \
        command(fresh);                           \
    }
// For example, the New tool calls Mnunew1167Click with a new wxEVT_MENU event rather than the
// tool's own event.
QUARVEL_TOOL_RUNS(WxToolButton7Click, Mnunew1167Click)
QUARVEL_TOOL_RUNS(WxToolButton8Click, Mnuclose1171Click)
QUARVEL_TOOL_RUNS(WxToolButton16Click, Mnuopenmidifile1207Click)
QUARVEL_TOOL_RUNS(WxToolButton2Click, MenuOpenMIDI)
QUARVEL_TOOL_RUNS(WxToolButton1Click, Mnusavetablature1046Click)
QUARVEL_TOOL_RUNS(WxToolButton3Click, Mnuloadtablature1050Click)
QUARVEL_TOOL_RUNS(WxToolButton4Click, Mnureopentrack1058Click)
QUARVEL_TOOL_RUNS(WxToolButton6Click, Mnuprint1163Click)
QUARVEL_TOOL_RUNS(WxToolButton5Click, Mnupreferences1031Click)
QUARVEL_TOOL_RUNS(WxToolButton9Click, Mnuoutofrangenotes1176Click)
QUARVEL_TOOL_RUNS(WxToolButton10Click, Mnulyrics1180Click)
QUARVEL_TOOL_RUNS(WxToolButton11Click, Mnutranspose1189Click)
QUARVEL_TOOL_RUNS(WxToolButton12Click, Mnuscoreproperties1067Click)
QUARVEL_TOOL_RUNS(WxToolButton13Click, Mnuanalysemidi1043Click)
QUARVEL_TOOL_RUNS(WxToolButton14Click, Mnuisolatepartofthetablature1201Click)
QUARVEL_TOOL_RUNS(WxToolButton15Click, Mnusplittablature1205Click)
QUARVEL_TOOL_RUNS(WxToolButton17Click, Mnuchangeinstrument1209Click)
#undef QUARVEL_TOOL_RUNS

void LumbrelFrm::WxToolBar1Menu(wxCommandEvent&) {}
