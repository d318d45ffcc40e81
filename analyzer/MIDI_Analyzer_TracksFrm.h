#pragma once
#include <wx/panel.h>

class MIDIFile;
class wxButton;
class wxOwnerDrawnComboBox;
class wxNotebook;
class wxStaticText;

// The analyzer's second page: the tracks by name, and for the selected one its note count,
// lowest, highest and average pitch and five counts of channel events; "View notes" lists
// its notes. The page refers to the analyzer's file without owning it.
class MIDI_Analyzer_TracksFrm : public wxPanel {
public:
    enum {
        ID_PANEL = 1001,
        ID_TRACKS_BOX = 1002,
        ID_NUM_TRACKS_CAPTION = 1003,
        ID_NUM_TRACKS = 1004,
        ID_TRACKS_LIST = 1005,
        ID_PITCH_BOX = 1006,
        ID_NUM_NOTES_CAPTION = 1007,
        ID_NUM_NOTES = 1008,
        ID_VIEW_NOTES = 1009,
        ID_LOWEST_CAPTION = 1010,
        ID_HIGHEST_CAPTION = 1011,
        ID_LOWEST = 1012,
        ID_HIGHEST = 1013,
        ID_AVERAGE = 1015,  // shared by the caption and its value
        ID_EVENTS_BOX = 1016,
        ID_PROGRAM_CAPTION = 1017,
        ID_PROGRAM = 1018,
        ID_AFTERTOUCH_CAPTION = 1019,
        ID_AFTERTOUCH = 1020,
        ID_CONTROLLER_CAPTION = 1021,
        ID_CONTROLLER = 1022,
        ID_PRESSURE_CAPTION = 1023,
        ID_PITCH_WHEEL_CAPTION = 1025,
        ID_PITCH_WHEEL = 1026,
        ID_PRESSURE = 1027,
    };

    MIDI_Analyzer_TracksFrm(wxNotebook* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void populateGUI(MIDIFile* file);
    // The analyzer lets go of its file: the page no longer refers to it.
    void forgetFile() { midiFile = nullptr; }
    wxSize neededSize() const { return needed; }

    void tracksboxSelected(wxCommandEvent& event);
    void viewNotesButtonClick(wxCommandEvent& event);

    wxStaticText* numTracksLabel = nullptr;
    wxOwnerDrawnComboBox* tracksListBox = nullptr;
    wxStaticText* numNotesLabel = nullptr;
    wxButton* viewNotesButton = nullptr;
    wxStaticText* lowestPitchLabel = nullptr;
    wxStaticText* highestPitchLabel = nullptr;
    wxStaticText* averagePitchLabel = nullptr;
    wxStaticText* numProgramChangesLabel = nullptr;
    wxStaticText* numAftertouchChanges = nullptr;
    wxStaticText* numControllerEvents = nullptr;
    wxStaticText* numPressureChanges = nullptr;
    wxStaticText* numPitchChanges = nullptr;

private:
    void CreateGUIControls();
    // The track the list selects, or -1.
    int selectedTrack() const;

    MIDIFile* midiFile = nullptr;
    wxSize needed;
    wxPanel* WxPanel1 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
