/*
 * Builds and drives the analyzer's tracks page. CreateGUIControls lays out three boxes: the track
 * count and a list of track names; the selected track's note count and pitches with a View notes
 * button; and five event counts. populateGUI keeps the file pointer, fills the list and selects
 * the first track. Each selection change refills the lower two boxes from trackLabels, and View
 * notes opens a modal MIDI_Analyzer_NotesFrm on a copy of the selected track. Both handlers go
 * through selectedTrack, which returns -1 when there is no file or no usable selection.
 */
#include "analyzer/MIDI_Analyzer_TracksFrm.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/odcombo.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/MIDI_Analyzer_NotesFrm.h"
#include "analyzer/format/AnalyzerLabels.h"
#include "music/MIDIFile.h"
#include "platform/OneLine.h"

using quarvel::analyzer::setValue;

// The combo box's selection event and the button are wired by identifier; populateGUI also calls
// tracksboxSelected directly.
wxBEGIN_EVENT_TABLE(MIDI_Analyzer_TracksFrm, wxPanel)
    EVT_BUTTON(MIDI_Analyzer_TracksFrm::ID_VIEW_NOTES, MIDI_Analyzer_TracksFrm::viewNotesButtonClick)
    EVT_COMBOBOX(MIDI_Analyzer_TracksFrm::ID_TRACKS_LIST, MIDI_Analyzer_TracksFrm::tracksboxSelected)
wxEND_EVENT_TABLE()

MIDI_Analyzer_TracksFrm::MIDI_Analyzer_TracksFrm(wxNotebook* parent, int id, const wxPoint& pos, const wxSize& size,
                                                 long style)
    : wxPanel(parent, id, pos, size, style) {
    CreateGUIControls();
}

void MIDI_Analyzer_TracksFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    WxPanel1 = new wxPanel(this, ID_PANEL, layout.scale().pos(-1, 0), layout.scale().size(337, 406),
                           wxNO_BORDER | wxTAB_TRAVERSAL);
    wxPanel* p = WxPanel1;
    // Sample texts that size the labels: the longest text a 32-bit int prints, and a long pitch
    // text.
    const wxString widestCount = "-2147483648";
    const wxString widestPitch = "D#20 (MIDI note 255)";

    auto* tracksBox = layout.box(p, ID_TRACKS_BOX, "Tracks", 10, 8, 301, 82);
    auto* c1 = layout.caption(p, ID_NUM_TRACKS_CAPTION, "Number of tracks:", 22, 29);
    numTracksLabel = layout.value(p, ID_NUM_TRACKS, "numTracksLabel", 126, 29, 298, widestCount);
    // A drop-down list drawn by wx itself: it shows only the names in sight, so a header
    // that names tens of thousands of tracks fills it at once (GTK's own combo box takes
    // minutes for that many).
    tracksListBox = new wxOwnerDrawnComboBox(p, ID_TRACKS_LIST, wxString(), layout.scale().pos(23, 53),
                                             layout.scale().size(196, 23), 0, nullptr, wxCB_READONLY,
                                             wxDefaultValidator, "tracksListBox");
    // The combo box is created with new rather than through a layout helper, so it is handed to
    // the layout here with the same unscaled rectangle.
    layout.place(tracksListBox, 23, 53, 196, 23);

    auto* pitchBox = layout.box(p, ID_PITCH_BOX, "Pitch information", 9, 98, 301, 133);
    auto* c2 = layout.caption(p, ID_NUM_NOTES_CAPTION, "Number of notes:", 22, 122);
    // Passes 190 where the other values pass 298, on the row where the View notes button sits at x
    // 200.
    numNotesLabel = layout.value(p, ID_NUM_NOTES, "numNotesLabel", 126, 122, 190, "8192");
    viewNotesButton = layout.button(p, ID_VIEW_NOTES, "View notes", 200, 116, 85, 25, "viewNotesButton");
    auto* c3 = layout.caption(p, ID_LOWEST_CAPTION, "Lowest pitch:", 22, 148);
    lowestPitchLabel = layout.value(p, ID_LOWEST, "lowestPitchLabel", 122, 148, 298, widestPitch);
    auto* c4 = layout.caption(p, ID_HIGHEST_CAPTION, "Highest pitch:", 22, 174);
    highestPitchLabel = layout.value(p, ID_HIGHEST, "highestPitchLabel", 122, 174, 298, widestPitch);
    auto* c5 = layout.caption(p, ID_AVERAGE, "Average pitch:", 22, 200);
    averagePitchLabel = layout.value(p, ID_AVERAGE, "averagePitchLabel", 122, 200, 298, widestPitch);

    auto* eventsBox = layout.box(p, ID_EVENTS_BOX, "Event changes", 10, 238, 301, 155);
    auto* c6 = layout.caption(p, ID_PROGRAM_CAPTION, "Program changes:", 22, 261);
    numProgramChangesLabel = layout.value(p, ID_PROGRAM, "numProgramChangesLabel", 152, 261, 298, widestCount);
    auto* c7 = layout.caption(p, ID_AFTERTOUCH_CAPTION, "Aftertouches:", 22, 286);
    numAftertouchChanges = layout.value(p, ID_AFTERTOUCH, "numAftertouchChanges", 152, 286, 298, widestCount);
    auto* c8 = layout.caption(p, ID_CONTROLLER_CAPTION, "Controller events:", 22, 312);
    numControllerEvents = layout.value(p, ID_CONTROLLER, "numControllerEvents", 152, 312, 298, widestCount);
    auto* c9 = layout.caption(p, ID_PRESSURE_CAPTION, "Pressure changes:", 22, 336);
    numPressureChanges = layout.value(p, ID_PRESSURE, "numPressureChanges", 152, 336, 298, widestCount);
    auto* c10 = layout.caption(p, ID_PITCH_WHEEL_CAPTION, "Pitch modulations:", 22, 361);
    numPitchChanges = layout.value(p, ID_PITCH_WHEEL, "numPitchChanges", 152, 361, 298, widestCount);

    layout.group(tracksBox, {c1, numTracksLabel, tracksListBox});
    layout.group(pitchBox, {c2, numNotesLabel, viewNotesButton, c3, lowestPitchLabel, c4, highestPitchLabel, c5,
                            averagePitchLabel});
    layout.group(eventsBox, {c6, numProgramChangesLabel, c7, numAftertouchChanges, c8, numControllerEvents, c9,
                             numPressureChanges, c10, numPitchChanges});
    needed = layout.arrange();
    WxPanel1->SetSize(wxSize(std::max(needed.x, WxPanel1->GetSize().x), std::max(needed.y, WxPanel1->GetSize().y)));
}

void MIDI_Analyzer_TracksFrm::populateGUI(MIDIFile* file) {
    // Not owned. forgetFile clears it, and selectedTrack treats null as no track.
    midiFile = file;
    setValue(numTracksLabel, quarvel::analyzer::numberText(file->getNumTracks()));
    // Emptied first, so a second file's names replace the first file's names instead of adding to
    // them.
    tracksListBox->Clear();
    // Tracks exist only where the reader made them (format 0 with one track, format 1).
    const int tracks = file->getNumTracksRead() == file->getNumTracks() ? file->getNumTracks() : 0;
    if (tracks > 0) {
        wxArrayString names;
        // The names are gathered first and appended in one call, rather than with one Append per
        // track.
        names.reserve(static_cast<size_t>(tracks));
        for (int t = 0; t < tracks; ++t) names.Add(quarvel::oneLine(file->getTrack(static_cast<unsigned>(t)).getTrackName()));
        tracksListBox->Append(names);
    }
    // Runs whether or not any names were listed, and before the first track's labels are filled in
    // below.
    file->calculatePitches();
    if (tracksListBox->GetCount() > 0) {
        tracksListBox->SetSelection(0);
        // SetSelection sends no selection event, so the handler is called directly with a
        // constructed event to fill the labels for track 0.
        wxCommandEvent chosen(wxEVT_COMBOBOX, ID_TRACKS_LIST);
        tracksboxSelected(chosen);
    }
}

int MIDI_Analyzer_TracksFrm::selectedTrack() const {
    // With 3 tracks read, selection 2 returns 2; a selection of 3 or more, no selection, or no
    // file returns -1.
    const int selection = tracksListBox->GetSelection();
    if (!midiFile || selection == wxNOT_FOUND || selection >= midiFile->getNumTracksRead()) return -1;
    return selection;
}

void MIDI_Analyzer_TracksFrm::tracksboxSelected(wxCommandEvent&) {
    const int track = selectedTrack();
    // With no usable track or an invalid file, the labels keep their previous values.
    if (track < 0 || !midiFile->isValid()) return;
    const quarvel::analyzer::TrackLabels labels =
        quarvel::analyzer::trackLabels(midiFile->getTrack(static_cast<unsigned>(track)));
    setValue(numNotesLabel, labels.numNotes);
    setValue(highestPitchLabel, labels.highestPitch);
    setValue(lowestPitchLabel, labels.lowestPitch);
    setValue(averagePitchLabel, labels.averagePitch);
    setValue(numProgramChangesLabel, labels.programChanges);
    setValue(numAftertouchChanges, labels.aftertouches);
    setValue(numControllerEvents, labels.controllerEvents);
    setValue(numPressureChanges, labels.pressureChanges);
    setValue(numPitchChanges, labels.pitchChanges);
}

void MIDI_Analyzer_TracksFrm::viewNotesButtonClick(wxCommandEvent&) {
    const int track = selectedTrack();
    if (track < 0) return;
    // A local MIDITrack; the dialog reads its notes array only while it is being constructed, so
    // this object only has to live until the dialog is built.
    const MIDITrack copy = midiFile->getTrack(static_cast<unsigned>(track));
    auto* notes = new MIDI_Analyzer_NotesFrm(this, copy.getNotes(), copy.getNumNotes(), -1, "MIDI_Analyzer_Notes",
                                             wxDefaultPosition, wxDefaultSize,
                                             wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    // Blocks until the dialog ends, then deletes it.
    notes->ShowModal();
    delete notes;
}
