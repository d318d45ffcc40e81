/*
 * Runs the "Select part" step. The two buttons open sub-dialogs that write straight into the
 * caller's start, end, byPercentage, toNewTab and numParts through the reference members. When a
 * sub-dialog returns a choice, its option is relabelled, widened, selected and given its button
 * state. Finish goes through confirm, which checks that the selected option holds a choice and
 * writes the mode. Cancel, Back and the close box end the dialog without confirm.
 */
#include "dialogs/SelectPartFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/GroupBoxFit.h"
#include "dialogs/PartSelectionFrm.h"
#include "dialogs/SplitTablatureFrm.h"
#include "music/MessageBoxes.h"

namespace {
// Style for the two sub-dialogs: caption, system menu, close and minimize boxes, with no resize
// border.
constexpr long kSubDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;
}

wxBEGIN_EVENT_TABLE(SelectPartFrm, wxDialog)
    EVT_CLOSE(SelectPartFrm::OnClose)
    EVT_BUTTON(SelectPartFrm::ID_CANCEL, SelectPartFrm::cancelButtonClick)
    EVT_BUTTON(SelectPartFrm::ID_BACK, SelectPartFrm::backButtonClick)
    EVT_BUTTON(SelectPartFrm::ID_FINISH, SelectPartFrm::finishButtonClick)
    EVT_BUTTON(SelectPartFrm::ID_CHOOSE_PART, SelectPartFrm::selectPartButtonClick)
    EVT_BUTTON(SelectPartFrm::ID_CHOOSE_PARTS, SelectPartFrm::selectPartsButtonClick)
    EVT_RADIOBUTTON(SelectPartFrm::ID_PART, SelectPartFrm::partRadioClick)
    EVT_RADIOBUTTON(SelectPartFrm::ID_EQUAL_PARTS, SelectPartFrm::equalPartsRadioClick)
    EVT_RADIOBUTTON(SelectPartFrm::ID_ENTIRE, SelectPartFrm::entireRadioClick)
wxEND_EVENT_TABLE()

SelectPartFrm::SelectPartFrm(wxWindow* parent, int& mode_, bool& byPercentage_, int& start_, int& end_,
                             bool& toNewTab_, int numNotes_, int& numParts_, int id, const wxString& title,
                             const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style),
      mode(mode_),
      byPercentage(byPercentage_),
      start(start_),
      end(end_),
      toNewTab(toNewTab_),
      numParts(numParts_),
      numNotes(numNotes_),
      layout(this) {
    // layout is declared, and so constructed, before the body runs, so CreateGUIControls can use
    // it.
    CreateGUIControls();
    // -1 in numParts and start marks no choice yet, overwriting whatever the caller passed in.
    // confirm takes a part only once start is not -1, and equal parts only with numParts above 0.
    numParts = -1;
    start = -1;
}

SelectPartFrm::~SelectPartFrm() = default;

void SelectPartFrm::CreateGUIControls() {
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(379, 244), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Select part to transcribe", layout.pos(5, 7), layout.size(373, 189),
                               0, "groupBox");
    // Created first with wxRB_GROUP, the hidden button starts the group that the other options
    // join. Once it is checked below, no visible option is selected.
    noneSelected = new wxRadioButton(panel, wxID_ANY, "", layout.pos(21, 31), wxDefaultSize, wxRB_GROUP);
    noneSelected->Hide();
    entireScore = new wxRadioButton(panel, ID_ENTIRE, "Transcribe entire score", layout.pos(21, 31),
                                    layout.size(226, 19), 0, wxDefaultValidator, "entireScore");
    partOfScore = new wxRadioButton(panel, ID_PART, "Select part of the score (-)", layout.pos(21, 59),
                                    layout.size(210, 23), 0, wxDefaultValidator, "partOfScore");
    selectPartButton = new wxButton(panel, ID_CHOOSE_PART, "Select part...", layout.pos(37, 84), layout.size(103, 28),
                                    0, wxDefaultValidator, "selectPartButton");
    equalParts = new wxRadioButton(panel, ID_EQUAL_PARTS, "Split score into equal parts (-)", layout.pos(21, 122),
                                   layout.size(211, 20), 0, wxDefaultValidator, "equalParts");
    selectPartsButton = new wxButton(panel, ID_CHOOSE_PARTS, "Select parts...", layout.pos(37, 150),
                                     layout.size(103, 28), 0, wxDefaultValidator, "selectPartsButton");
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(65, 205), layout.size(91, 29), 0,
                                wxDefaultValidator, "cancelButton");
    backButton = new wxButton(panel, ID_BACK, "Back", layout.pos(169, 205), layout.size(91, 29), 0,
                              wxDefaultValidator, "backButton");
    finishButton = new wxButton(panel, ID_FINISH, "Finish", layout.pos(273, 205), layout.size(91, 29), 0,
                                wxDefaultValidator, "finishButton");

    noneSelected->SetValue(true);
    layout.place(entireScore, 21, 31, 226, 19);
    layout.place(partOfScore, 21, 59, 210, 23);
    layout.place(selectPartButton, 37, 84, 103, 28);
    layout.place(equalParts, 21, 122, 211, 20);
    layout.place(selectPartsButton, 37, 150, 103, 28);
    layout.place(cancelButton, 65, 205, 91, 29);
    layout.place(backButton, 169, 205, 91, 29);
    layout.place(finishButton, 273, 205, 91, 29);
    // The hidden button follows the first option to wherever placement put it.
    noneSelected->SetPosition(entireScore->GetPosition());

    SetTitle("Select part");
    SetIcon(wxNullIcon);
    finishButton->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_FINISH, ID_CANCEL);
    layout.fit(this, panel, 379, 244);
}

void SelectPartFrm::fitLabel(wxRadioButton* radio) {
    const wxSize best = radio->GetBestSize();
    const wxRect rect = radio->GetRect();
    // The option only grows, to at least its best size, so a longer label shows whole and a
    // shorter one keeps the designed size.
    radio->SetSize(rect.x, rect.y, std::max(rect.width, best.x), std::max(rect.height, best.y));
    // The group box is refitted around the wider option before the dialog's width is checked
    // against the box.
    quarvel::encloseInGroupBox(groupBox, {radio}, layout);
    wxSize client = GetClientSize();
    const wxRect box = groupBox->GetRect();
    const int margin = layout.pos(quarvel::DialogLayout::kMargin, 0).x;
    // The dialog only widens, when the box's right edge plus one plus the scaled margin passes the
    // client width. A box ending at x 400 with a margin of 10 needs 411, so a client 390 wide
    // becomes 411 and the panel follows.
    if (box.GetRight() + 1 + margin > client.x) {
        client.x = box.GetRight() + 1 + margin;
        SetClientSize(client);
        panel->SetSize(wxRect(wxPoint(0, 0), client));
    }
}

int SelectPartFrm::confirm() {
    // The options are checked in order. While the hidden placeholder is still selected, none of
    // them matches and the error below is shown.
    if (entireScore->GetValue()) {
        mode = 0;
        return wxID_OK;
    }
    if (partOfScore->GetValue() && start != -1) {
        mode = 1;
        return wxID_OK;
    }
    // No parts (a cancelled split dialog, a count of 0) is no split: converting the whole
    // score instead would not be what was asked for.
    if (equalParts->GetValue() && numParts > 0) {
        mode = 2;
        return wxID_OK;
    }
    // wxID_NONE makes finish leave the dialog open.
    errorMessage(kInvalidChoice);
    return wxID_NONE;
}

void SelectPartFrm::finish(int code) {
    if (code == wxID_NONE) return;
    // When modal, the code ends the loop and ShowModal returns it; otherwise it is only stored as
    // the return code.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The event is neither skipped nor vetoed: closing ends the dialog through finish, as Cancel does.
void SelectPartFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void SelectPartFrm::cancelButtonClick(wxCommandEvent&) { finish(wxID_CANCEL); }

// Back gives ID_RESULT_BACK, 666, which the caller can tell apart from OK and Cancel.
void SelectPartFrm::backButtonClick(wxCommandEvent&) { finish(ID_RESULT_BACK); }

void SelectPartFrm::finishButtonClick(wxCommandEvent&) { finish(confirm()); }

void SelectPartFrm::selectPartButtonClick(wxCommandEvent&) {
    bool ok = false;
    // The sub-dialog gets the addresses of the caller's variables through the reference members,
    // and ok, which stays false unless the sub-dialog sets it.
    auto* dialog = new PartSelectionFrm(nullptr, &byPercentage, &start, &end, &toNewTab, numNotes, &ok, wxID_ANY,
                                        "Isolate part of the tablature", wxDefaultPosition, wxDefaultSize,
                                        kSubDialogStyle);
    dialog->ShowModal();
    delete dialog;
    if (!ok) return;
    // A percentage range is shown as given, so start 10 and end 50 give (10%-50%). An index range
    // is shown counting from 1, so start 0 and end 9 give (1-10).
    if (byPercentage)
        partOfScore->SetLabel(wxString::Format("Select part of the score (%i%%-%i%%)", start, end));
    else
        partOfScore->SetLabel(wxString::Format("Select part of the score (%i-%i)", start + 1, end + 1));
    fitLabel(partOfScore);
    // The button works before its option is chosen: the part just chosen is what Finish takes.
    partOfScore->SetValue(true);
    // SetValue sends no radio event, so the handler is called directly to enable the part button
    // and disable the split button.
    wxCommandEvent selected;
    partRadioClick(selected);
}

void SelectPartFrm::selectPartsButtonClick(wxCommandEvent&) {
    bool ok = false;
    // Reset to 0 so that a split dialog closed without OK, which writes no count, leaves no count
    // from an earlier choice.
    numParts = 0;
    auto* dialog = new SplitTablatureFrm(nullptr, &numParts, &ok, wxID_ANY, "Split tablature", wxDefaultPosition,
                                         wxDefaultSize, kSubDialogStyle);
    dialog->ShowModal();
    delete dialog;
    // numParts stays at 0 or below here, so Finish refuses equal parts until a new count is
    // chosen.
    if (!ok || numParts <= 0) {
        // No split chosen now, whatever was chosen before: the option says so.
        equalParts->SetLabel("Split score into equal parts (-)");
        return;
    }
    // With 5 notes, a count of 6 is refused and numParts goes back to -1.
    if (numParts > numNotes) {
        // Every part needs a note of its own: a larger count would only make empty tabs.
        errorMessage(wxString::Format("The track has %i notes: it cannot be split into %i parts.", numNotes,
                                      numParts));
        numParts = -1;
        equalParts->SetLabel("Split score into equal parts (-)");
        return;
    }
    // A count of 3 shows as (3). The option is then widened, selected and given its button state,
    // as for a part.
    equalParts->SetLabel(wxString::Format("Split score into equal parts (%i)", numParts));
    fitLabel(equalParts);
    equalParts->SetValue(true);
    wxCommandEvent selected;
    equalPartsRadioClick(selected);
}

void SelectPartFrm::partRadioClick(wxCommandEvent&) {
    // Only the button that belongs to the selected option is enabled.
    selectPartButton->Enable(true);
    selectPartsButton->Enable(false);
}

void SelectPartFrm::equalPartsRadioClick(wxCommandEvent&) {
    selectPartButton->Enable(false);
    selectPartsButton->Enable(true);
}

void SelectPartFrm::entireRadioClick(wxCommandEvent&) {
    selectPartButton->Enable(false);
    selectPartsButton->Enable(false);
}
