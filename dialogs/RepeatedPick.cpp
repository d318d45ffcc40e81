#include "dialogs/RepeatedPick.h"

#include <memory>

#include <wx/combobox.h>

namespace quarvel {

namespace {
struct ListState {
    int chosenBeforeOpening = wxNOT_FOUND;
    bool picked = false;
};
} // namespace

void reportRepeatedPicks(wxComboBox* box) {
    // While the list is open nothing counts as chosen, so that any pick, the chosen row's
    // included, is a change the toolkit reports. GTK closes the list before it reports
    // the pick: whether a pick came is known only once the events of closing are through.
    auto state = std::make_shared<ListState>();
    box->Bind(wxEVT_COMBOBOX_DROPDOWN, [box, state](wxCommandEvent& event) {
        state->chosenBeforeOpening = box->GetSelection();
        state->picked = false;
        // Once the list stands, with the chosen row under the pointer and highlighted as
        // usual. The shown text stays: SetSelection leaves the entry alone for "no row".
        box->CallAfter([box, state] {
            if (!state->picked && state->chosenBeforeOpening != wxNOT_FOUND) box->SetSelection(wxNOT_FOUND);
        });
        event.Skip();
    });
    box->Bind(wxEVT_COMBOBOX, [state](wxCommandEvent& event) {
        state->picked = true;
        event.Skip();
    });
    box->Bind(wxEVT_COMBOBOX_CLOSEUP, [box, state](wxCommandEvent& event) {
        box->CallAfter([box, state] {
            // Closed without a pick: the row chosen before, without a selection event.
            if (!state->picked && state->chosenBeforeOpening != wxNOT_FOUND)
                box->SetSelection(state->chosenBeforeOpening);
            state->chosenBeforeOpening = wxNOT_FOUND;
        });
        event.Skip();
    });
}

} // namespace quarvel
