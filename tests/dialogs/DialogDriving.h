#pragma once
// Drives dialog controls as a user would: each call changes the control and sends the
// event its change sends in the toolkit.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/CapturingMessageSink.h"

namespace quarvel::test {

inline void selectRadio(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

inline void pickRow(wxComboBox* box, int row) {
    box->SetSelection(row);
    wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(row);
    box->ProcessWindowEvent(event);
}

// Picks the row with this text; fails the test when there is none.
inline void pickText(wxComboBox* box, const wxString& text) {
    const int row = box->FindString(text, true);
    if (row == wxNOT_FOUND) {
        ADD_FAILURE() << "no row " << text.utf8_str();
        return;
    }
    pickRow(box, row);
}

// Typing replaces the text; the field sends its text event (ChangeValue would not).
inline void type(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }

// Moves a scroll bar's thumb as dragging does and sends the thumb-track event.
inline void dragTo(wxScrollBar* bar, int position) {
    bar->SetThumbPosition(position);
    wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, bar->GetId(), bar->GetThumbPosition(), wxHORIZONTAL);
    event.SetEventObject(bar);
    bar->ProcessWindowEvent(event);
}

inline void pressKey(wxDialog& dialog, int key) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(event);
}

inline std::vector<wxString> takeMessages() {
    std::vector<wxString> texts = capturedMessages().texts();
    capturedMessages().clear();
    return texts;
}

} // namespace quarvel::test
