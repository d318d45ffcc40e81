/*
 * Builds the Deep Search page of the control notebook and turns its controls into
 * DeepSearchSettings. CreateGUIControls places group boxes, radio buttons, check boxes and buttons
 * at designed positions on a ScrolledPane, then fits each box around its controls. Every later
 * resize, and AdjustControls, recomputes the pane's virtual size from where the children stand.
 * The transposition button changes the current tab's context at once. The log button stores a path
 * that is read only when logging is checked, and the Deep Search button hands the settings read
 * from the controls to the main frame.
 */
#include "search/gui/ControlPanel_DeepSearchFrm.h"

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>

#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"
#include "dialogs/SavePath.h"
#include "dialogs/TransposeScreenFrm.h"
#include "platform/ScrolledPane.h"
#include "tabview/gui/TablatureControl.h"

wxBEGIN_EVENT_TABLE(ControlPanel_DeepSearchFrm, wxPanel)
    EVT_CLOSE(ControlPanel_DeepSearchFrm::OnClose)
    EVT_RADIOBUTTON(ControlPanel_DeepSearchFrm::ID_NO_TRANSPOSE, ControlPanel_DeepSearchFrm::handleRadioNoTranspose)
    EVT_RADIOBUTTON(ControlPanel_DeepSearchFrm::ID_TRANSPOSE_BY, ControlPanel_DeepSearchFrm::handleRadioTransposeBy)
    EVT_BUTTON(ControlPanel_DeepSearchFrm::ID_SELECT_TRANSPOSITION, ControlPanel_DeepSearchFrm::handleTransposeClick)
    EVT_BUTTON(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH, ControlPanel_DeepSearchFrm::WxButton1Click)
    EVT_BUTTON(ControlPanel_DeepSearchFrm::ID_SELECT_FILE, ControlPanel_DeepSearchFrm::WxButton3Click)
    EVT_CHECKBOX(ControlPanel_DeepSearchFrm::ID_LOG, ControlPanel_DeepSearchFrm::checkboxLogClick)
wxEND_EVENT_TABLE()

ControlPanel_DeepSearchFrm::ControlPanel_DeepSearchFrm(LumbrelFrm* frame, AppSettings* appSettings,
                                                       wxNotebook* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, "panel"), mainFrame(frame), settings(appSettings) {
    // The controls come first because the size handler calls updateScrollArea(), which needs the
    // pane.
    CreateGUIControls();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        updateScrollArea();
        // Skip lets the panel's default size handling run as well.
        event.Skip();
    });
}

ControlPanel_DeepSearchFrm::~ControlPanel_DeepSearchFrm() = default;

namespace {
// The page keeps its designed pixel positions (the notebook it sits in is scaled to the
// screen instead); controls still grow to what their text needs.
const quarvel::DialogLayout kPageLayout(1.0, 1.0);
} // namespace

void ControlPanel_DeepSearchFrm::CreateGUIControls() {
    const quarvel::DialogLayout& layout = kPageLayout;
    // The page's controls sit on one inner panel; it scrolls when the page is smaller.
    panel = new quarvel::ScrolledPane(this, ID_PANEL, wxPoint(2, 0), wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL,
                                      "panel");
    auto box = [&](int id, const char* label, int x, int y, int w, int h) {
        // Boxes are only created here; encloseInGroupBox refits them around their controls
        // afterwards.
        return new wxStaticBox(panel, id, label, layout.pos(x, y), layout.size(w, h), 0, "groupBox");
    };
    auto radio = [&](int id, const char* label, int y, int w, const char* name, bool first) {
        auto* button = new wxRadioButton(panel, id, label, layout.pos(20, y), layout.size(w, 15),
                                         first ? wxRB_GROUP : 0, wxDefaultValidator, name);
        layout.place(button, 20, y, w, 15);
        return button;
    };
    auto check = [&](int id, const char* label, int y, const char* name) {
        auto* box = new wxCheckBox(panel, id, label, layout.pos(20, y), layout.size(175, 15), 0, wxDefaultValidator, name);
        layout.place(box, 20, y, 175, 15);
        return box;
    };
    auto button = [&](int id, const char* label, int x, int y, int w, int h, const char* name) {
        auto* b = new wxButton(panel, id, label, layout.pos(x, y), layout.size(w, h), 0, wxDefaultValidator, name);
        layout.place(b, x, y, w, h);
        return b;
    };

    // groupBoxes is indexed in creation order, not screen order: box 2 (new tab, y 477) sits below
    // box 4 (log, y 370).
    groupBoxes[0] = box(ID_GROUP_COMPLEXITY, "Complexity", 7, 2, 261, 132);
    complexity[0] = radio(ID_NORMAL, "Normal (standard complexity)", 26, 170, "id01", true);
    complexity[1] = radio(ID_HIGH, "High (higher complexity)", 52, 170, "id02", false);
    complexity[2] = radio(ID_VERY_HIGH, "Very high (superior complexity)", 78, 170, "id03", false);
    complexity[3] = radio(ID_ULTRA_HIGH, "Ultra high (extreme complexity)", 104, 170, "id04", false);
    groupBoxes[1] = box(ID_GROUP_POSITION, "Initial position", 7, 147, 261, 82);
    currentPosition = radio(ID_CURRENT_POSITION, "Use current initial position setting", 171, 175, "id05", true);
    allPositions = radio(ID_ALL_POSITIONS, "Search within all initial positions", 197, 175, "id06", false);
    groupBoxes[2] = box(ID_GROUP_NEW_TAB, "Open in new tab", 7, 477, 261, 52);
    newTab = check(ID_NEW_TAB, "Open result in new tab", 500, "id07");
    groupBoxes[3] = box(ID_GROUP_TRANSPOSITION, "Transposition", 7, 242, 261, 120);
    noTranspose = radio(ID_NO_TRANSPOSE, "Do not transpose", 266, 175, "id15", true);
    transposeBy = radio(ID_TRANSPOSE_BY, "Transpose by: 0 semitones", 292, 175, "id16", false);
    WxButton2 = button(ID_SELECT_TRANSPOSITION, "Select transposition value...", 30, 318, 154, 28, "WxButton2");
    groupBoxes[4] = box(ID_GROUP_LOG, "Log results", 7, 370, 261, 97);
    logToFile = check(ID_LOG, "Log results to text file", 393, "id0457");
    WxButton441 = button(ID_SELECT_FILE, "Select file...", 35, 422, 128, 28, "WxButton441");
    WxButton1 = button(ID_DEEP_SEARCH, "Deep Search", 63, 543, 154, 39, "WxButton1");

    // Defaults are normal complexity, current position and no transposition. The two dependent
    // buttons start disabled to match their radio button and check box.
    complexity[0]->SetValue(true);
    currentPosition->SetValue(true);
    noTranspose->SetValue(true);
    WxButton2->Enable(false);
    WxButton441->Enable(false);
    // With logging checked but no file chosen, currentSettings() passes this empty path.
    logPath.clear();

    // A larger font than designed makes the controls taller: the rows below each group
    // move down so that nothing overlaps, and every box encloses its controls.
    quarvel::encloseInGroupBox(groupBoxes[0], {complexity[0], complexity[1], complexity[2], complexity[3]}, layout);
    quarvel::encloseInGroupBox(groupBoxes[1], {currentPosition, allPositions}, layout);
    quarvel::encloseInGroupBox(groupBoxes[3], {noTranspose, transposeBy, WxButton2}, layout);
    quarvel::encloseInGroupBox(groupBoxes[4], {logToFile, WxButton441}, layout);
    // The calls run in screen order, top to bottom, so each group is fitted after the groups above
    // it have moved it.
    quarvel::encloseInGroupBox(groupBoxes[2], {newTab}, layout);
    updateScrollArea();
}

wxSize ControlPanel_DeepSearchFrm::contentSize() const {
    wxRect all;
    for (const wxWindow* child : panel->GetChildren()) {
        // Measured where the child stands in the scrolled area, whatever is scrolled now.
        const wxRect r(panel->CalcUnscrolledPosition(child->GetPosition()), child->GetSize());
        // wxRect starts empty, so the first child is taken as it is instead of being joined with
        // the origin.
        all = all.IsEmpty() ? r : all.Union(r);
    }
    const int margin = 8;
    // GetRight is the last pixel, hence the + 1. For example, a box at x 7 and 261 wide ends at
    // 267, which gives a width of 276 with the 8-pixel margin.
    return wxSize(all.GetRight() + 1 + margin, all.GetBottom() + 1 + margin);
}

void ControlPanel_DeepSearchFrm::updateScrollArea() {
    panel->SetVirtualSize(contentSize());
    // Scrolls in 8-pixel steps.
    panel->SetScrollRate(8, 8);
    const wxSize client = GetClientSize();
    // The pane fills the page except its 2-pixel left offset; max keeps it at least 1 by 1 when
    // the page is tiny.
    panel->SetSize(2, 0, std::max(1, client.x - 2), std::max(1, client.y));
}

int ControlPanel_DeepSearchFrm::requiredWidth() const {
    // Adds the pane's offset and the width of a vertical scroll bar, so the content fits beside
    // the bar without horizontal scrolling.
    return panel->GetPosition().x + contentSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, panel);
}

void ControlPanel_DeepSearchFrm::AdjustControls(float factor) {
    const quarvel::DialogLayout& layout = kPageLayout;
    for (wxStaticBox* box : groupBoxes) {
        const wxSize size = box->GetSize();
        // Widths scale and heights stay. For example, factor 1.5 turns 261 into 391, with the
        // fraction cut off.
        box->SetSize(static_cast<int>(static_cast<double>(size.x) * factor), size.y);
    }
    // The wider boxes are fitted again in the same top-to-bottom order as at creation.
    quarvel::encloseInGroupBox(groupBoxes[0], {complexity[0], complexity[1], complexity[2], complexity[3]}, layout);
    quarvel::encloseInGroupBox(groupBoxes[1], {currentPosition, allPositions}, layout);
    quarvel::encloseInGroupBox(groupBoxes[3], {noTranspose, transposeBy, WxButton2}, layout);
    quarvel::encloseInGroupBox(groupBoxes[4], {logToFile, WxButton441}, layout);
    quarvel::encloseInGroupBox(groupBoxes[2], {newTab}, layout);
    updateScrollArea();
}

DeepSearchSettings ControlPanel_DeepSearchFrm::currentSettings() const {
    DeepSearchSettings result;
    // The radio index 0 to 3 is taken as the DeepSearchComplexity value, and the first checked
    // button wins.
    for (int level = 0; level < 4; ++level) {
        if (complexity[level]->GetValue()) {
            result.setComplexity(static_cast<DeepSearchComplexity>(level));
            break;
        }
    }
    result.setInitialPosition(allPositions->GetValue() ? POSITION_ALL : POSITION_CURRENT);
    // The path is passed only when logging is checked, whatever file was picked.
    if (logToFile->GetValue()) result.setLogFilename(logPath);
    return result;
}

bool ControlPanel_DeepSearchFrm::openResultInNewTab() const { return newTab->GetValue(); }

void ControlPanel_DeepSearchFrm::OnClose(wxCloseEvent&) {
    // The page belongs to the control notebook, which deletes it with the window.
}

void ControlPanel_DeepSearchFrm::handleRadioNoTranspose(wxCommandEvent&) { WxButton2->Enable(false); }

void ControlPanel_DeepSearchFrm::handleRadioTransposeBy(wxCommandEvent&) { WxButton2->Enable(true); }

void ControlPanel_DeepSearchFrm::handleTransposeClick(wxCommandEvent&) {
    int semitones = 0;
    // The dialog writes the chosen value through the pointer. It has no parent and is deleted
    // right after ShowModal.
    auto* dialog = new TransposeScreenFrm(nullptr, settings, &semitones, -1, "Transpose", wxDefaultPosition,
                                          wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    const int result = dialog->ShowModal();
    delete dialog;
    // Cancel leaves both the tab and the label unchanged.
    if (result != wxID_OK) return;
    TablatureControl* tab = mainFrame ? mainFrame->getCurrentTab() : nullptr;
    if (tab) {
        TablatureContext* context = tab->getContext();
        const int before = context->getTranspositionValue();
        context->addTransposition(semitones);
        // A tab's file keeps the transposition its next conversion will apply: a change to
        // a tab with notes is unsaved work, which closing must not let go without asking.
        if (context->getTranspositionValue() != before && tab->getNumEntities() > 0) tab->setSaved(false);
    }
    // The label shows this dialog's semitones and is updated even when no tab is open.
    transposeBy->SetLabel(wxString::Format("Transpose by: %i semitones", semitones));
    // The button only ever grows: it takes its best size when the new label needs more room.
    transposeBy->SetSize(transposeBy->GetBestSize().x > transposeBy->GetSize().x ? transposeBy->GetBestSize().x
                                                                                   : transposeBy->GetSize().x,
                         transposeBy->GetSize().y);
}

void ControlPanel_DeepSearchFrm::WxButton1Click(wxCommandEvent&) {
    // The settings live only for this call, so launchDeepSearch must copy whatever it keeps.
    auto search = std::make_unique<DeepSearchSettings>(currentSettings());
    if (mainFrame) mainFrame->launchDeepSearch(search.get());
}

void ControlPanel_DeepSearchFrm::WxButton3Click(wxCommandEvent&) {
    wxFileDialog dialog(this, wxGetTranslation("Log search results"), "", "", wxGetTranslation("Text files (*.txt)|*.txt"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK) return;
    const wxString chosen = quarvel::confirmedSavePath(dialog);  // "log" becomes "log.txt"
    // An empty result keeps the previously chosen path.
    if (!chosen.empty()) logPath = chosen;
}

// The file button follows the check box; since the check box starts unchecked, the button starts
// disabled.
void ControlPanel_DeepSearchFrm::checkboxLogClick(wxCommandEvent&) { WxButton441->Enable(logToFile->GetValue()); }
