#include "dialogs/TrackList.h"

#include <wx/listctrl.h>

#include "app/AppSettings.h"
#include "dialogs/DialogLayout.h"
#include "music/MIDIFile.h"
#include "music/MessageBoxes.h"
#include "platform/Ellipsis.h"
#include "platform/OneLine.h"

namespace quarvel {

wxListCtrl* createTrackList(wxWindow* parent, int id, const DialogLayout& layout, int x, int y, int width,
                            int height) {
    auto* list = new wxListCtrl(parent, id, layout.pos(x, y), layout.size(width, height), wxLC_REPORT,
                                wxDefaultValidator, "WxListCtrl1");
    list->InsertColumn(0, "No.", wxLIST_FORMAT_LEFT, layout.size(50, -1).x);
    list->InsertColumn(1, "Track name", wxLIST_FORMAT_LEFT, layout.size(120, -1).x);
    list->InsertColumn(2, "No. notes", wxLIST_FORMAT_LEFT, layout.size(65, -1).x);
    layout.place(list, x, y, width, height);
    return list;
}

MIDITrack trackShown(const MIDIFile& file, long index) {
    if (index < 0 || index >= file.getNumTracksRead()) return MIDITrack();
    return file.getTrack(static_cast<unsigned int>(index));
}

namespace {
// What a cell of the list keeps free beside its text.
constexpr int kCellMargin = 12;
} // namespace

void fillTrackList(wxListCtrl* list, const MIDIFile& file) {
    // A name longer than its column is shortened here, measured whole as the list draws it:
    // the list's own shortening measures letter by letter, which under-counts joined scripts
    // (Arabic), so that such a name ran on under the next column and lost its start.
    const int room = list->GetColumnWidth(1) - kCellMargin;
    const auto widthOf = [list](const wxString& text) { return list->GetTextExtent(text).x; };
    // Each row goes in at the top while the indices run down, so row r holds track r.
    for (int i = file.getNumTracks() - 1; i >= 0; --i) {
        const MIDITrack track = trackShown(file, i);
        const long row = list->InsertItem(0, wxString::Format("%i", i));
        list->SetItem(row, 1, shortenedToFit(oneLine(track.getTrackName()), room, widthOf));
        list->SetItem(row, 2, wxString::Format("%u", static_cast<unsigned>(track.getNumNotes())));
    }
}

long firstSelectedRow(const wxListCtrl* list) {
    return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void selectTrackRow(wxListCtrl* list, long row) {
    if (row < 0 || row >= list->GetItemCount()) return;
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->EnsureVisible(row);
}

long chosenTrack(const wxListCtrl* list, const MIDIFile& file) {
    const long row = firstSelectedRow(list);
    if (row < 0) {
        errorMessage("No track selected");
        return -1;
    }
    if (trackShown(file, row).getNumNotes() == 0) {
        errorMessage("No notes in selected track");
        return -1;
    }
    return row;
}

void tellNotesLeftOut(const MIDITrack& track) {
    const int leftOut = track.getNumNotesLeftOut();
    if (leftOut <= 0) return;
    const wxString text = wxString::Format(
        "The track holds %d notes, more than the %d that a tablature can hold: its last %d notes are left out.",
        track.getNumNotes() + leftOut, static_cast<int>(MIDITrack::kMaxNotes), leftOut);
    infoMessage(text.utf8_str());
}

void tellMetersLost(const MIDIFile& file) {
    const wxString text = meterLossText(file.getMeterLoss());
    if (!text.empty()) infoMessage(text.utf8_str());
}

int confirmTrackChoice(const wxListCtrl* list, const MIDIFile* file, bool newTab, int* trackOut,
                       AppSettings* settings) {
    if (!file) {
        errorMessage("No track selected");
        return wxID_NONE;
    }
    const long track = chosenTrack(list, *file);
    if (track < 0) return wxID_NONE;
    if (trackOut) *trackOut = static_cast<int>(track);
    if (settings) settings->setOpenMIDIInNewTab(newTab ? 1 : 0);
    tellNotesLeftOut(trackShown(*file, track));
    tellMetersLost(*file);
    return wxID_OK;
}

} // namespace quarvel
