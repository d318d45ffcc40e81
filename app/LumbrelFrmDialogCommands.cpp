// Commands that show a dialog or a document: score properties, lyrics, out-of-range notes,
// the user manuals, the product page, About and General Info.
#include <wx/filefn.h>

#include "app/AppPaths.h"
#include "app/DesktopOpen.h"
#include "app/LumbrelFrm.h"
#include "app/ProductPage.h"
#include "dialogs/AboutDlgDlg.h"
#include "dialogs/GeneralInfoDlg.h"
#include "dialogs/ImpossibleSettingsFrm.h"
#include "dialogs/ScoreOptionsFrm.h"
#include "dialogs/ShowLyrics.h"
#include "music/MessageBoxes.h"
#include "tabview/gui/TablatureControl.h"

namespace {

constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;

// What the user is told when the desktop has no application for a companion file: the
// file is there, and where, so that it can be opened by hand.
quarvel::NoApplicationHandler sayNoApplication(const wxString& path) {
    return [path] { errorMessage(wxString("No application is set to open this file:\n") + path); };
}

// Opens a companion file of the data folder with the desktop; a missing file or a desktop
// that cannot open it is said, rather than nothing happening.
void openCompanionFile(const wxString& name) {
    const wxString path = quarvel::companionFile(name);
    if (!wxFileExists(path)) {
        errorMessage(wxString("The file was not found: ") + path);
        return;
    }
    const quarvel::NoApplicationHandler noApplication = sayNoApplication(path);
    if (!quarvel::openWithDefaultApplication(path, noApplication)) noApplication();
}

} // namespace

void LumbrelFrm::Mnuscoreproperties1067Click(wxCommandEvent&) {
    if (!currentTab) return;
    wxString title, trackName;
    scoreOptionsDialog = new ScoreOptionsFrm(nullptr, currentTab->getTitle(), currentTab->getTrackName(),
                                             currentTab->getInstrumentName(), currentTab->getTuningName(),
                                             currentTab->getLyrics(), &title, &trackName, -1, "ScoreOptions",
                                             wxDefaultPosition, wxDefaultSize, kDialogStyle);
    if (scoreOptionsDialog->ShowModal() == wxID_OK) {
        const wxString oldTitle = currentTab->getTitle();
        const wxString oldTrackName = currentTab->getTrackName();
        currentTab->setTitle(title); // an empty title becomes "Untitled"
        currentTab->setTrackName(trackName);
        // Both texts are stored in the tablature file: an edit is unsaved work, which the
        // question on closing must not let go without asking.
        if (currentTab->getTitle() != oldTitle || currentTab->getTrackName() != oldTrackName)
            currentTab->setSaved(false);
        currentTab->Refresh();
    }
    delete scoreOptionsDialog;
    scoreOptionsDialog = nullptr;
}

void LumbrelFrm::Mnulyrics1180Click(wxCommandEvent&) {
    if (currentTab)
        quarvel::showLyricsViewer(currentTab->getTitle(), currentTab->getTrackName(), currentTab->getLyrics());
}

void LumbrelFrm::Mnuoutofrangenotes1176Click(wxCommandEvent&) {
    impossibleSettingsDialog = new ImpossibleSettingsFrm(nullptr, settings, -1, "Out-of-range notes",
                                                         wxDefaultPosition, wxDefaultSize, kDialogStyle);
    impossibleSettingsDialog->ShowModal();
    delete impossibleSettingsDialog;
    impossibleSettingsDialog = nullptr;
}

void LumbrelFrm::Mnuenglish1217Click(wxCommandEvent&) { openCompanionFile(quarvel::kManualEnglish); }
void LumbrelFrm::Mnufrench1218Click(wxCommandEvent&) { openCompanionFile(quarvel::kManualFrench); }
void LumbrelFrm::Mnudeutsch1221Click(wxCommandEvent&) { openCompanionFile(quarvel::kManualGerman); }

void LumbrelFrm::WxstaticClick(wxCommandEvent&) {
    const wxString page = quarvel::companionFile(quarvel::kProductPageFileName);
    if (!wxFileExists(page)) {
        errorMessage(wxString("The file was not found: ") + page);
        return;
    }
    const quarvel::NoApplicationHandler noApplication = sayNoApplication(page);
    if (!quarvel::openInDefaultBrowser(quarvel::productPageUrl(), noApplication)) noApplication();
}

void LumbrelFrm::Mnuabout1018Click(wxCommandEvent&) {
    aboutDialog = new AboutDlgDlg(nullptr, -1, "About", wxDefaultPosition, wxDefaultSize,
                                  kDialogStyle | wxDIALOG_NO_PARENT);
    aboutDialog->ShowModal();
    delete aboutDialog;
    aboutDialog = nullptr;
}

void LumbrelFrm::Mnugeneralhelp1017Click(wxCommandEvent&) {
    generalInfoDialog = new GeneralInfoDlg(nullptr, -1, "General Info", wxDefaultPosition, wxDefaultSize,
                                           kDialogStyle | wxDIALOG_NO_PARENT);
    generalInfoDialog->ShowModal();
    delete generalInfoDialog;
    generalInfoDialog = nullptr;
}
