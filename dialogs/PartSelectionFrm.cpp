/*
 * Runs the isolate-part dialog, which picks a range either as percentages or as note numbers, each
 * end shown both as a text field and as a scroll bar. A bar scroll goes to barMoved and a typed
 * field to fieldTyped; both are keyed by the bar's id and use coupling to find that bar, its field
 * and the other end of the same pair. barMoved keeps the start at or below the end and writes the
 * field; fieldTyped moves the bar first, then calls barMoved with updatingFromText set so the
 * typed text is not rewritten. OK writes the mode, range and new-tab flag to the caller's non-null
 * outputs and sets okOut true; Cancel and the close box set it false.
 */
#include "dialogs/PartSelectionFrm.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "platform/LeadingInt.h"

namespace {

// Every bar uses this thumb, so each bar's highest position is its range minus 10.
constexpr int kThumbSize = 10;
constexpr int kPageSize = 5;
// The highest position of a bar is its range minus the thumb: 100 for percent.
constexpr int kPercentRange = 110;

wxString number(int value) { return wxString::Format("%i", value); }

// A note number typed into a field as an index from 0.
int noteIndex(const wxString& text) {
    // Example: "5" gives index 4.
    const long number = quarvel::parseLeadingInt(text);
    // Flooring at INT_MIN keeps the value inside int before the cast.
    return static_cast<int>(std::max<long>(number - 1, INT_MIN));
}

} // namespace

wxBEGIN_EVENT_TABLE(PartSelectionFrm, wxDialog)
    EVT_CLOSE(PartSelectionFrm::OnClose)
    EVT_COMMAND_SCROLL(PartSelectionFrm::ID_NOTES_END_BAR, PartSelectionFrm::WxScrollBar4Scroll)
    EVT_COMMAND_SCROLL(PartSelectionFrm::ID_NOTES_START_BAR, PartSelectionFrm::WxScrollBar3Scroll)
    EVT_COMMAND_SCROLL(PartSelectionFrm::ID_PERCENT_END_BAR, PartSelectionFrm::WxScrollBar2Scroll)
    EVT_COMMAND_SCROLL(PartSelectionFrm::ID_PERCENT_START_BAR, PartSelectionFrm::WxScrollBar1Scroll)
    EVT_TEXT(PartSelectionFrm::ID_NOTES_END, PartSelectionFrm::notesEndUpdated)
    EVT_TEXT(PartSelectionFrm::ID_NOTES_START, PartSelectionFrm::notesStartUpdated)
    EVT_TEXT(PartSelectionFrm::ID_PERCENT_END, PartSelectionFrm::percentageEndUpdated)
    EVT_TEXT_ENTER(PartSelectionFrm::ID_PERCENT_START, PartSelectionFrm::percentageStartEnter)
    EVT_UPDATE_UI(PartSelectionFrm::ID_PERCENT_START, PartSelectionFrm::percentageStartUpdateUI)
    EVT_TEXT(PartSelectionFrm::ID_PERCENT_START, PartSelectionFrm::percentageStartUpdated)
    EVT_RADIOBUTTON(PartSelectionFrm::ID_BY_NOTES, PartSelectionFrm::radioIsolateByNotesClick)
    EVT_RADIOBUTTON(PartSelectionFrm::ID_BY_PERCENT, PartSelectionFrm::radioIsolateByPercentageClick)
    EVT_BUTTON(PartSelectionFrm::ID_OK, PartSelectionFrm::WxButton1Click)
    EVT_BUTTON(PartSelectionFrm::ID_CANCEL, PartSelectionFrm::WxButton2Click)
wxEND_EVENT_TABLE()

PartSelectionFrm::PartSelectionFrm(wxWindow* parent, bool* byPercentageOut_, int* startOut_, int* endOut_,
                                   bool* toNewTabOut_, int numNotes_, bool* okOut_, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style),
      byPercentageOut(byPercentageOut_),
      startOut(startOut_),
      endOut(endOut_),
      toNewTabOut(toNewTabOut_),
      okOut(okOut_),
      numNotes(numNotes_) {
    CreateGUIControls();
}

PartSelectionFrm::~PartSelectionFrm() = default;

void PartSelectionFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(416, 306), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Isolate", layout.pos(8, 6), layout.size(406, 235), 0, "groupBox");
    isolateToNewTab = new wxCheckBox(panel, ID_NEW_TAB, "Isolate part to new tab", layout.pos(28, 248),
                                     layout.size(143, 17), 0, wxDefaultValidator, "isolateToNewTab");
    radioIsolateByPercentage =
        new wxRadioButton(panel, ID_BY_PERCENT, "Isolate by percent of notes", layout.pos(28, 31),
                          layout.size(170, 20), wxRB_GROUP, wxDefaultValidator, "radioIsolateByPercentage");
    radioIsolateByNotes = new wxRadioButton(panel, ID_BY_NOTES, "Isolate by number of notes", layout.pos(28, 129),
                                            layout.size(169, 17), 0, wxDefaultValidator, "radioIsolateByNotes");
    WxStaticText1 = new wxStaticText(panel, ID_PERCENT_START_LABEL, "Start:", layout.pos(55, 65), wxDefaultSize, 0,
                                     "WxStaticText1");
    WxStaticText2 = new wxStaticText(panel, ID_PERCENT_END_LABEL, "End:", layout.pos(55, 96), wxDefaultSize, 0,
                                     "WxStaticText2");
    WxStaticText3 = new wxStaticText(panel, ID_NOTES_START_LABEL, "Start:", layout.pos(55, 163), wxDefaultSize, 0,
                                     "WxStaticText3");
    WxStaticText4 = new wxStaticText(panel, ID_NOTES_END_LABEL, "End:", layout.pos(55, 194), wxDefaultSize, 0,
                                     "WxStaticText4");
    const wxTextValidator numeric(wxFILTER_NUMERIC);
    // The fields are made before the bars, so a text event raised while a field is filled finds a
    // null bar in fieldTyped and is ignored.
    percentageStart = new wxTextCtrl(panel, ID_PERCENT_START, "0", layout.pos(110, 58), layout.size(49, 24), 0,
                                     numeric, "percentageStart");
    percentageEnd = new wxTextCtrl(panel, ID_PERCENT_END, "100", layout.pos(110, 91), layout.size(49, 24), 0, numeric,
                                   "percentageEnd");
    notesStart = new wxTextCtrl(panel, ID_NOTES_START, "1", layout.pos(110, 159), layout.size(49, 24), 0, numeric,
                                "notesStart");
    // The end field starts at the last note number, numNotes.
    notesEnd = new wxTextCtrl(panel, ID_NOTES_END, number(numNotes), layout.pos(110, 193), layout.size(49, 24), 0,
                              numeric, "notesEnd");
    WxScrollBar1 = new wxScrollBar(panel, ID_PERCENT_START_BAR, layout.pos(203, 60), layout.size(177, 18),
                                   wxSB_HORIZONTAL, wxDefaultValidator, "WxScrollBar1");
    WxScrollBar2 = new wxScrollBar(panel, ID_PERCENT_END_BAR, layout.pos(203, 92), layout.size(177, 18),
                                   wxSB_HORIZONTAL, wxDefaultValidator, "WxScrollBar2");
    WxScrollBar3 = new wxScrollBar(panel, ID_NOTES_START_BAR, layout.pos(203, 162), layout.size(177, 18),
                                   wxSB_HORIZONTAL, wxDefaultValidator, "WxScrollBar3");
    WxScrollBar4 = new wxScrollBar(panel, ID_NOTES_END_BAR, layout.pos(203, 196), layout.size(177, 18),
                                   wxSB_HORIZONTAL, wxDefaultValidator, "WxScrollBar4");
    WxButton1 = new wxButton(panel, ID_OK, "OK", layout.pos(318, 270), layout.size(91, 29), 0, wxDefaultValidator,
                             "WxButton1");
    WxButton2 = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(210, 270), layout.size(91, 29), 0,
                             wxDefaultValidator, "WxButton2");

    // Defaults: new tab on, percent mode, so the note pair starts disabled.
    isolateToNewTab->SetValue(true);
    radioIsolateByPercentage->SetValue(true);
    enablePercentPair(true);

    // Every control is placed again with the designed coordinates it was created with.
    layout.place(isolateToNewTab, 28, 248, 143, 17);
    layout.place(radioIsolateByPercentage, 28, 31, 170, 20);
    layout.place(radioIsolateByNotes, 28, 129, 169, 17);
    layout.place(WxStaticText1, 55, 65);
    layout.place(WxStaticText2, 55, 96);
    layout.place(WxStaticText3, 55, 163);
    layout.place(WxStaticText4, 55, 194);
    layout.place(percentageStart, 110, 58, 49, 24);
    layout.place(percentageEnd, 110, 91, 49, 24);
    layout.place(notesStart, 110, 159, 49, 24);
    layout.place(notesEnd, 110, 193, 49, 24);
    layout.place(WxScrollBar1, 203, 60, 177, 18);
    layout.place(WxScrollBar2, 203, 92, 177, 18);
    layout.place(WxScrollBar3, 203, 162, 177, 18);
    layout.place(WxScrollBar4, 203, 196, 177, 18);
    layout.place(WxButton1, 318, 270, 91, 29);
    layout.place(WxButton2, 210, 270, 91, 29);

    SetTitle("Isolate part of the tablature");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    layout.fit(this, panel, 416, 306);

    // The bars last, once the window has its size. The note bars' highest position is the
    // last note's index; with no notes at all they keep the one position 0.
    const int noteRange = std::max(numNotes, 1) + kThumbSize - 1;
    // Example: 50 notes give a note range of 59, so the highest position is 49, shown as note 50;
    // no notes give a range of 10 and one position, 0.
    WxScrollBar1->SetScrollbar(0, kThumbSize, kPercentRange, kPageSize);
    // The percent end bar starts at 100, its highest position.
    WxScrollBar2->SetScrollbar(100, kThumbSize, kPercentRange, kPageSize);
    WxScrollBar3->SetScrollbar(0, kThumbSize, noteRange, kPageSize);
    WxScrollBar4->SetScrollbar(numNotes - 1, kThumbSize, noteRange, kPageSize);
    // Starts with the flag clear, so the first bar scroll writes its field.
    updatingFromText = false;
}

// Gives a bar, its field, the other end's bar and field, whether the bar is a start, and the
// offset from bar position to shown number: 0 for percent, 1 for notes, because positions count
// from 0 and note numbers from 1. Any id not matched falls to the note-end bar.
PartSelectionFrm::Coupling PartSelectionFrm::coupling(int barId) const {
    switch (barId) {
    case ID_PERCENT_START_BAR:
        return {WxScrollBar1, percentageStart, WxScrollBar2, percentageEnd, true, 0};
    case ID_PERCENT_END_BAR:
        return {WxScrollBar2, percentageEnd, WxScrollBar1, percentageStart, false, 0};
    case ID_NOTES_START_BAR:
        return {WxScrollBar3, notesStart, WxScrollBar4, notesEnd, true, 1};
    default:
        return {WxScrollBar4, notesEnd, WxScrollBar3, notesStart, false, 1};
    }
}

void PartSelectionFrm::barMoved(int barId) {
    const Coupling c = coupling(barId);
    const int p = c.bar->GetThumbPosition();
    const int q = c.partnerBar->GetThumbPosition();
    // A start pushes its end up; an end pulls its start down.
    if (c.isStart ? q < p : p < q) {
        c.partnerBar->SetThumbPosition(p);
        // SetValue sends a text event, so this comes back through fieldTyped for the partner; the
        // text parses to the same position p, and the nested barMoved leaves that text as it is.
        c.partnerField->SetValue(number(p + c.offset));
    }
    // A bar moved by typing leaves the typed text alone.
    if (!updatingFromText) c.field->SetValue(number(p + c.offset));
    // Cleared each time, so the next scroll writes its field again.
    updatingFromText = false;
}

void PartSelectionFrm::fieldTyped(int barId) {
    const Coupling c = coupling(barId);
    if (!c.bar) return;  // a field filled while the dialog is built
    updatingFromText = true;
    // Text to bar position: on the note bars "5" becomes position 4.
    const long value = static_cast<long>(quarvel::parseLeadingInt(c.field->GetValue())) - c.offset;
    // Example: on a 50-note bar "0" gives -1 and clamps to 0 and "999" clamps to 49; on a percent
    // bar "150" clamps to 100. The field keeps the text as typed.
    c.bar->SetThumbPosition(static_cast<int>(std::clamp<long>(value, 0, c.bar->GetRange() - c.bar->GetThumbSize())));
    // With the flag set, barMoved moves the partner if needed but leaves this field's text alone.
    barMoved(barId);
}

// Only the pair matching the chosen radio button can be used; the other pair is disabled.
void PartSelectionFrm::enablePercentPair(bool percent) {
    for (wxWindow* w : std::initializer_list<wxWindow*>{WxScrollBar1, WxScrollBar2, percentageStart, percentageEnd})
        if (w) w->Enable(percent);
    for (wxWindow* w : std::initializer_list<wxWindow*>{WxScrollBar3, WxScrollBar4, notesStart, notesEnd})
        if (w) w->Enable(!percent);
}

int PartSelectionFrm::confirm() {
    // confirm reads only the pair this radio button selects.
    const bool byPercentage = radioIsolateByPercentage->GetValue();
    if (byPercentageOut) *byPercentageOut = byPercentage;
    if (byPercentage) {
        // The values come from the text fields, not from the bars.
        if (startOut) *startOut = quarvel::parseLeadingInt(percentageStart->GetValue());
        if (endOut) *endOut = quarvel::parseLeadingInt(percentageEnd->GetValue());
    } else {
        // Note numbers count from 1, the caller's indices from 0 (an empty field gives -1).
        if (startOut) *startOut = noteIndex(notesStart->GetValue());
        if (endOut) *endOut = noteIndex(notesEnd->GetValue());
    }
    // Written in both modes.
    if (toNewTabOut) *toNewTabOut = isolateToNewTab->GetValue();
    // okOut is true only after the outputs above are written.
    if (okOut) *okOut = true;
    return wxID_OK;
}

int PartSelectionFrm::cancel() {
    // Cancel writes no other output.
    if (okOut) *okOut = false;
    return wxID_CANCEL;
}

void PartSelectionFrm::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The close box counts as Cancel, so okOut becomes false.
void PartSelectionFrm::OnClose(wxCloseEvent&) { finish(cancel()); }

// Each bar handler only passes its bar's id on, so all four bars share barMoved.
void PartSelectionFrm::WxScrollBar4Scroll(wxScrollEvent&) { barMoved(ID_NOTES_END_BAR); }
void PartSelectionFrm::WxScrollBar3Scroll(wxScrollEvent&) { barMoved(ID_NOTES_START_BAR); }
void PartSelectionFrm::WxScrollBar2Scroll(wxScrollEvent&) { barMoved(ID_PERCENT_END_BAR); }
void PartSelectionFrm::WxScrollBar1Scroll(wxScrollEvent&) { barMoved(ID_PERCENT_START_BAR); }

// Each field handler passes the id of that field's bar, since coupling is keyed by bar ids.
void PartSelectionFrm::notesEndUpdated(wxCommandEvent&) { fieldTyped(ID_NOTES_END_BAR); }
void PartSelectionFrm::notesStartUpdated(wxCommandEvent&) { fieldTyped(ID_NOTES_START_BAR); }
void PartSelectionFrm::percentageEndUpdated(wxCommandEvent&) { fieldTyped(ID_PERCENT_END_BAR); }
void PartSelectionFrm::percentageStartEnter(wxCommandEvent&) {}
void PartSelectionFrm::percentageStartUpdateUI(wxUpdateUIEvent&) {}
void PartSelectionFrm::percentageStartUpdated(wxCommandEvent&) { fieldTyped(ID_PERCENT_START_BAR); }

// The radio buttons only switch which pair is enabled; the values in both pairs stay as they were.
void PartSelectionFrm::radioIsolateByNotesClick(wxCommandEvent&) { enablePercentPair(false); }
void PartSelectionFrm::radioIsolateByPercentageClick(wxCommandEvent&) { enablePercentPair(true); }

// OK and Cancel both end through finish with the code their routine gives back.
void PartSelectionFrm::WxButton1Click(wxCommandEvent&) { finish(confirm()); }
void PartSelectionFrm::WxButton2Click(wxCommandEvent&) { finish(cancel()); }
