// Load, save, export, print and dropped files: the File menu's commands on the current tab.
#include <memory>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "dialogs/PTBWarningDlg.h"
#include "dialogs/SavePath.h"
#include "music/MessageBoxes.h"
#include "platform/BusyJob.h"
#include "tabview/gui/TablatureControl.h"

namespace {

const char* const kQvlWildcard = "QVL files (*.qvl)|*.qvl";
constexpr long kSaveStyle = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;

// Asks for a file as every command of the File menu does; empty when cancelled. A name
// saved without an extension gets the one of the file type asked for.
wxString askForFile(wxWindow* parent, const wxString& caption, const char* wildcard, long style) {
    wxFileDialog dialog(parent, wxGetTranslation(caption), "", "", wxGetTranslation(wildcard), style);
    if (dialog.ShowModal() != wxID_OK) return wxString();
    return (style & wxFD_SAVE) ? quarvel::confirmedSavePath(dialog) : dialog.GetPath();
}

} // namespace

void LumbrelFrm::Mnusavetablature1046Click(wxCommandEvent&) {
    SetStatusText("Saving tablature, please wait...", 0);
    const wxString path = askForFile(this, "Save tablature", kQvlWildcard, kSaveStyle);
    // The tab counts as saved only when the file was written; saveToFile reports a failure.
    if (!path.empty() && currentTab && currentTab->saveToFile(path)) currentTab->setSaved(true);
    SetStatusText("Ready", 0);
}

void LumbrelFrm::Mnuloadtablature1050Click(wxCommandEvent&) {
    SetStatusText("Loading tablature, please wait...", 0);
    const wxString path = askForFile(this, "Load tablature", kQvlWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (!path.empty()) loadTablatureIntoCurrentTab(path);
    SetStatusText("Ready", 0);
}

void LumbrelFrm::loadTablatureIntoCurrentTab(const wxString& path) {
    // A file that does not load has shown its message and changes nothing: the tab keeps
    // its columns, its file name, its state and its label. Unsaved work in the tab goes
    // only when the user says so, once the file is known to load.
    if (!currentTab) return;
    const std::unique_ptr<TablatureDocument> loaded = TablatureDocument::readFile(path);
    if (!loaded || !confirmReplacing(currentTab)) return;
    currentTab->takeLoaded(*loaded);
    currentTab->setSaved(true); // the tab holds what the file holds
    // The file brings its own context: the MIDI file it came from, the instrument and the
    // transposition its columns contain, which later conversions of the tab start from.
    setTabLabel(currentTab, currentTab->getTitle());
    currentTab->getContext()->setState(STATE_TABLATURE);
    setResultLabels(currentTab->getGlobalScore(), currentTab->getTablatureScore());
    forgetTitleFileNoTabHolds(); // the tab may have held the last conversion's file
}

void LumbrelFrm::Mnuprint1163Click(wxCommandEvent&) {
    const quarvel::BusyJob busy(this, "Printing...");
    if (currentTab) currentTab->print();
}

void LumbrelFrm::Mnupowertabptb1219Click(wxCommandEvent&) {
    if (!currentTab) return;
    if (currentTab->getNumNotes() == 0) {
        errorMessage("The tablature is empty.");
        return;
    }
    if (!settings->getDontShowPTBWarningAgain()) {
        bool dontShowAgain = false;
        ptbWarningDialog = new PTBWarningDlg(this, &dontShowAgain, 1, "PTBWarning", wxDefaultPosition, wxDefaultSize,
                                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX |
                                                 wxDIALOG_NO_PARENT);
        ptbWarningDialog->ShowModal();
        // The notice does not cancel the export, whichever way it was closed.
        settings->setDontShowPTBWarningAgain(dontShowAgain);
        delete ptbWarningDialog;
        ptbWarningDialog = nullptr;
    }
    const wxString path = askForFile(this, "Export to PTB", "Power Tab files (*.ptb)|*.ptb", kSaveStyle);
    if (path.empty()) return;
    const quarvel::BusyJob busy(this, "Saving to Power Tab, please wait...");
    currentTab->exportToPTB(path);
}

void LumbrelFrm::Mnupdf1199Click(wxCommandEvent&) {
    const wxString path = askForFile(this, "Export to PDF", "PDF files (*.pdf)|*.pdf", kSaveStyle);
    if (path.empty() || !currentTab) return;
    const quarvel::BusyJob busy(this, "Saving to PDF, please wait...");
    currentTab->exportToPDF(path);
}

void LumbrelFrm::exportCurrentTabImage(const char* format, const char* wildcard, wxBitmapType type) {
    const wxString path = askForFile(this, wxString("Export to ") + format, wildcard, kSaveStyle);
    if (path.empty() || !currentTab) return;
    // A long piece makes a picture of tens of thousands of pixels, which takes seconds.
    const quarvel::BusyJob busy(this, wxString("Saving to ") + format + ", please wait...");
    currentTab->exportToImage(path, type);
}

void LumbrelFrm::Mnupng1035Click(wxCommandEvent&) {
    exportCurrentTabImage("PNG", "PNG files (*.png)|*.png", wxBITMAP_TYPE_PNG);
}
void LumbrelFrm::Mnujpeg1037Click(wxCommandEvent&) {
    exportCurrentTabImage("JPEG", "JPEG files (*.jpeg, *.jpg)|*.jpeg;*.jpg", wxBITMAP_TYPE_JPEG);
}
void LumbrelFrm::Mnubmp1038Click(wxCommandEvent&) {
    exportCurrentTabImage("BMP", "BMP files (*.bmp)|*.bmp", wxBITMAP_TYPE_BMP);
}
void LumbrelFrm::Mnuxpm1036Click(wxCommandEvent&) {
    exportCurrentTabImage("XPM", "XPM files (*.xpm)|*.xpm", wxBITMAP_TYPE_XPM);
}
void LumbrelFrm::Mnupcx1039Click(wxCommandEvent&) {
    exportCurrentTabImage("PCX", "PCX files (*.pcx)|*.pcx", wxBITMAP_TYPE_PCX);
}
void LumbrelFrm::Mnupnm1040Click(wxCommandEvent&) {
    exportCurrentTabImage("PNM", "PNM files (*.pnm)|*.pnm", wxBITMAP_TYPE_PNM);
}

void LumbrelFrm::OnDragAndDrop(wxDropFilesEvent& event) {
    if (event.GetNumberOfFiles() != 1) {
        errorMessage("Invalid object dropped");
        return;
    }
    const wxFileName file(event.GetFiles()[0]);
    const wxString extension = file.GetExt();
    if (extension.IsSameAs("qvl", false)) {
        // As "Load tablature...": the file brings the transposition its columns contain,
        // so a later re-conversion does not shift them again.
        loadTablatureIntoCurrentTab(file.GetFullPath());
    } else if (extension.IsSameAs("mid", false)) {
        openMIDIFile(file.GetFullPath(), false);
    } else {
        errorMessage("Unsupported file type");
    }
}
