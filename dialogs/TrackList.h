#pragma once
// What the two track dialogs share: the list of a MIDI file's tracks, the check of a
// chosen row and their confirm logic.
class AppSettings;
class MIDIFile;
class MIDITrack;
class wxListCtrl;
class wxWindow;

namespace quarvel {

class DialogLayout;

// Builds the report list with the columns "No.", "Track name" and "No. notes", their
// widths scaled as the layout scales the dialog.
wxListCtrl* createTrackList(wxWindow* parent, int id, const DialogLayout& layout, int x, int y, int width,
                            int height);

// One row per track of the header's count, track 0 first; a track the reader did not
// fill shows the defaults ("Untitled", 0 notes). A count of 0 or less gives no row. A name
// is shown on one line, shortened with an ellipsis at its cut where its column is too narrow.
void fillTrackList(wxListCtrl* list, const MIDIFile& file);

// The topmost selected row; -1 when none.
long firstSelectedRow(const wxListCtrl* list);

// Selects and shows the row of a track chosen before; rows out of range are left alone.
void selectTrackRow(wxListCtrl* list, long row);

// Track index of the file as the list shows it (defaults past the tracks read).
MIDITrack trackShown(const MIDIFile& file, long index);

// Checks the list's choice: shows "No track selected" or "No notes in selected track" and
// gives -1, or gives the chosen track index.
long chosenTrack(const wxListCtrl* list, const MIDIFile& file);

// For a track whose file holds more notes than a track can keep: a notice of how many
// are left out. Nothing for a track that holds all of its notes.
void tellNotesLeftOut(const MIDITrack& track);

// For a file with more meter changes than a tablature holds, where the tablature stops
// following them: a notice naming the limit and the bar. Nothing when none is lost.
void tellMetersLost(const MIDIFile& file);

// What confirming a track dialog does: with a track of notes chosen, writes its index
// through trackOut and the new-tab choice into the settings, tells of notes and meter
// changes left out and gives wxID_OK; otherwise shows why and gives wxID_NONE (the dialog
// stays open). Null outputs are left out.
int confirmTrackChoice(const wxListCtrl* list, const MIDIFile* file, bool newTab, int* trackOut,
                       AppSettings* settings);

} // namespace quarvel
