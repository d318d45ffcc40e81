/*
 * Builds and runs the read-only lyrics dialog: the constructor keeps the title, track name and
 * lyrics, and CreateGUIControls creates every control at its designed position, then places it
 * again through DialogLayout once all exist. The italic track-name label is pushed to the right of
 * its caption when the font makes the caption wider. The export button asks for a path and
 * exportText writes the field's current text there. Every way out goes through finish, which ends
 * a modal run or, when the dialog is not modal, only records the return code.
 */
#include "dialogs/LyricsScreenFrm.h"

#include <utility>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/SavePath.h"
#include "dialogs/ScreenFit.h"
#include "platform/TextFileBytes.h"
#include "music/MessageBoxes.h"
#include "platform/BusyJob.h"
#include "platform/FileIO.h"
#include "platform/OneLine.h"

wxBEGIN_EVENT_TABLE(LyricsScreenFrm, wxDialog)
    EVT_CLOSE(LyricsScreenFrm::OnClose)
    EVT_BUTTON(LyricsScreenFrm::ID_EXPORT, LyricsScreenFrm::WxButton2Click)
    EVT_BUTTON(LyricsScreenFrm::ID_OK, LyricsScreenFrm::WxButton1Click)
    EVT_BUTTON(LyricsScreenFrm::ID_CANCEL, LyricsScreenFrm::WxButton3Click)
wxEND_EVENT_TABLE()

LyricsScreenFrm::LyricsScreenFrm(wxWindow* parent, wxString title_, wxString trackName_, wxString lyrics_, int id,
                                 const wxString& dialogTitle, const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, dialogTitle, position, size, style),
      title(std::move(title_)),
      trackName(std::move(trackName_)),
      lyrics(std::move(lyrics_)) {
    CreateGUIControls();
}

LyricsScreenFrm::~LyricsScreenFrm() = default;

void LyricsScreenFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    // The panel stood 2 pixels above and left of the client area; the layout puts it at the
    // corner.
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(420, 460), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Lyrics information", layout.pos(11, 11), layout.size(403, 398), 0,
                               "groupBox");
    okButton = new wxButton(panel, ID_OK, "OK", layout.pos(310, 423), layout.size(101, 29), 0, wxDefaultValidator,
                            "WxButton1");
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(200, 423), layout.size(101, 29), 0,
                                wxDefaultValidator, "WxButton1");
    WxButton2 = new wxButton(panel, ID_EXPORT, "Export to text file...", layout.pos(282, 371), layout.size(116, 29), 0,
                             wxDefaultValidator, "WxButton2");
    // When lyrics is empty this placeholder stays in the field, and an export would write it,
    // because exportText reads the field.
    WxEdit1 = new wxTextCtrl(panel, ID_TEXT, "No lyrics for current track", layout.pos(31, 60), layout.size(370, 303),
                             wxTE_MULTILINE | wxTE_READONLY | wxSUNKEN_BORDER, wxTextValidator(wxFILTER_NONE),
                             "WxEdit1");
    WxStaticText1 = new wxStaticText(panel, ID_LABEL, "Lyrics for", layout.pos(33, 34), wxDefaultSize, 0,
                                     "WxStaticText1");
    textTrackName = new wxStaticText(panel, ID_NAME, "", layout.pos(80, 34), wxDefaultSize, 0, "textTrackName");

    // The name in italics, in the system's dialog font at its own size (the font the
    // dialog was designed with was its system's dialog font).
    const wxFont italic = GetFont().Italic();
    textTrackName->SetFont(italic);
    // Shown as written: a single "&" would otherwise be taken for a shortcut mark.
    textTrackName->SetLabel(wxControl::EscapeMnemonics(quarvel::oneLine(title) + " - " + quarvel::oneLine(trackName)));
    if (!lyrics.empty()) WxEdit1->SetValue(lyrics);

    // Every control goes through place with the same designed coordinates it was created with; the
    // two labels are given only a position.
    layout.place(okButton, 310, 423, 101, 29);
    layout.place(cancelButton, 200, 423, 101, 29);
    layout.place(WxButton2, 282, 371, 116, 29);
    layout.place(WxEdit1, 31, 60, 370, 303);
    layout.place(WxStaticText1, 33, 34);
    // The name follows the label however wide the font makes it.
    const wxRect label = WxStaticText1->GetRect();
    layout.place(textTrackName, 80, 34);
    // Example: if the label's right edge is at 96 and the name lands at 80, the name moves to 96
    // plus four designed pixels at the layout's scale; if the label ends at 70, the name stays
    // put.
    if (textTrackName->GetPosition().x <= label.GetRight())
        textTrackName->Move(label.GetRight() + layout.pos(4, 0).x, textTrackName->GetPosition().y);

    SetTitle("Lyrics");
    SetIcon(wxNullIcon);
    okButton->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    layout.fit(this, panel, 420, 460);
    // Runs after fit, so it works on the dialog's fitted size; the text field is the control
    // handed to it.
    quarvel::fitToScreenHeight(this, panel, WxEdit1, layout.size(0, 120).y);
}

bool LyricsScreenFrm::exportText(const wxString& path) {
    // busy lives until the function returns, so the notice is still up while the error message
    // shows.
    const quarvel::BusyJob busy(this, "Saving text file, please wait...");
    // Reads the field, not the lyrics member; the two differ only when lyrics was empty and the
    // placeholder is shown.
    const std::string bytes = quarvel::textFileBytes(WxEdit1->GetValue());
    if (!quarvel::writeFileAtomically(path, bytes.data(), bytes.size())) {
        errorMessage("The text couldn't be saved.");
        return false;
    }
    return true;
}

void LyricsScreenFrm::finish(int code) {
    // A modal run ends here; otherwise the code is only recorded and the dialog stays shown.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The event is not skipped, so closing goes only through finish.
void LyricsScreenFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void LyricsScreenFrm::WxButton2Click(wxCommandEvent&) {
    // Made with new and released by Destroy below, whatever the user chose.
    auto* chooser = new wxFileDialog(this, "Export lyrics to text file...", "", "", "Text Files (*.txt)|*.txt",
                                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (chooser->ShowModal() == wxID_OK) {
        // An empty path writes nothing and leaves the dialog open.
        const wxString path = quarvel::confirmedSavePath(*chooser);
        // The result is dropped: exportText has already shown its own error.
        if (!path.empty()) exportText(path);
    }
    chooser->Destroy();
}

void LyricsScreenFrm::WxButton1Click(wxCommandEvent&) { finish(wxID_OK); }

void LyricsScreenFrm::WxButton3Click(wxCommandEvent&) { finish(wxID_CANCEL); }
