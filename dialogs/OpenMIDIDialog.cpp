/*
 * Builds and runs the MIDI track picker. The constructor builds the controls first and then fills
 * the list from the file when one is given, so a null file leaves the list empty.
 * CreateGUIControls creates each control at its designed position, places it again through
 * DialogLayout and sets the new-tab box from the settings. The confirm button hands the list, the
 * file, the box's state and both outputs to confirmTrackChoice, and finish ends the dialog with
 * the code it gets back, except that wxID_NONE keeps it open.
 */
#include "dialogs/OpenMIDIDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "app/AppSettings.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/ScreenFit.h"
#include "dialogs/TrackList.h"
#include "music/MIDIFile.h"

wxBEGIN_EVENT_TABLE(OpenMIDIDialog, wxDialog)
    EVT_CLOSE(OpenMIDIDialog::OnClose)
    EVT_BUTTON(OpenMIDIDialog::ID_CONFIRM, OpenMIDIDialog::WxButton1Click)
    EVT_BUTTON(OpenMIDIDialog::ID_CANCEL, OpenMIDIDialog::WxButton2Click)
wxEND_EVENT_TABLE()

OpenMIDIDialog::OpenMIDIDialog(int* trackOut_, MIDIFile* file, AppSettings* settings_, bool quickMode_,
                               wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style),
      trackOut(trackOut_),
      midiFile(file),
      settings(settings_),
      quickMode(quickMode_) {
    CreateGUIControls();
    // After CreateGUIControls, because the list only exists once it has run.
    if (midiFile) quarvel::fillTrackList(WxListCtrl1, *midiFile);
}

OpenMIDIDialog::~OpenMIDIDialog() = default;

void OpenMIDIDialog::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    // The panel stood 16 pixels above the client area; the layout puts it at the top.
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(286, 370), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Track selector", layout.pos(14, 15), layout.size(267, 315), 0,
                               "groupBox");
    WxListCtrl1 = quarvel::createTrackList(panel, ID_LIST, layout, 27, 43, 241, 241);
    WxButton1 = new wxButton(panel, ID_CONFIRM, quickMode ? "Select track" : "Next", layout.pos(180, 335),
                             layout.size(92, 29), 0, wxDefaultValidator, "WxButton1");
    WxButton2 = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(75, 335), layout.size(92, 29), 0,
                             wxDefaultValidator, "WxButton2");
    WxCheckBox1 = new wxCheckBox(panel, ID_NEW_TAB, "Open track in new tab", layout.pos(26, 298),
                                 layout.size(164, 17), 0, wxDefaultValidator, "WxCheckBox1");

    layout.place(WxButton1, 180, 335, 92, 29);
    layout.place(WxButton2, 75, 335, 92, 29);
    layout.place(WxCheckBox1, 26, 298, 164, 17);

    SetTitle("Select MIDI track...");
    SetIcon(wxNullIcon);
    // With no settings the box starts unchecked; any non-zero stored value checks it.
    WxCheckBox1->SetValue(settings && settings->getOpenMIDIInNewTab() != 0);
    WxButton1->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_CONFIRM, ID_CANCEL);
    layout.fit(this, panel, 286, 370);
    // After fit, so it works on the fitted size.
    quarvel::fitToScreenHeight(this, panel, WxListCtrl1, layout.size(0, 120).y);
}

int OpenMIDIDialog::confirm() {
    return quarvel::confirmTrackChoice(WxListCtrl1, midiFile, WxCheckBox1->GetValue(), trackOut, settings);
}

void OpenMIDIDialog::finish(int code) {
    // wxID_NONE comes back when the choice was refused, so the dialog stays open for another pick.
    if (code == wxID_NONE) return;
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The close box gives wxID_CANCEL and writes neither output.
void OpenMIDIDialog::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void OpenMIDIDialog::WxButton1Click(wxCommandEvent&) { finish(confirm()); }

void OpenMIDIDialog::WxButton2Click(wxCommandEvent&) { finish(wxID_CANCEL); }
