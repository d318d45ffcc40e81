/*
 * Declares the meta page panel. The constructor builds its controls through CreateGUIControls,
 * populateGUI writes a MIDIFile's header values and meta event counts into the nine public labels,
 * and neededSize returns the size the layout computed.
 */
#pragma once
#include <wx/panel.h>

class MIDIFile;
class wxStaticText;

// The analyzer's third page: the header's format and time division, and how many meta
// events of each kind the file holds.
class MIDI_Analyzer_MetaFrm : public wxPanel {
public:
    // Identifiers for each box, caption and value as they are built; 1004 is not used.
    enum {
        ID_PANEL = 1001,
        ID_HEADER_BOX = 1002,
        ID_FORMAT_CAPTION = 1003,
        ID_FORMAT = 1005,
        ID_DIVISION_CAPTION = 1006,
        ID_DIVISION = 1007,
        ID_META_BOX = 1008,
        ID_TEMPO_CAPTION = 1009,
        ID_TEMPO = 1010,
        ID_TIMESIG_CAPTION = 1011,
        ID_TIMESIG = 1012,
        ID_KEYSIG_CAPTION = 1013,
        ID_KEYSIG = 1014,
        ID_CHANNEL_CAPTION = 1015,
        ID_CHANNEL = 1016,
        ID_PORT_CAPTION = 1017,
        ID_PORT = 1018,
        ID_MARKERS_CAPTION = 1019,
        ID_MARKERS = 1020,
        ID_CUEPOINTS_CAPTION = 1021,
        ID_CUEPOINTS = 1022,
    };

    MIDI_Analyzer_MetaFrm(wxWindow* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void populateGUI(MIDIFile* file);
    wxSize neededSize() const { return needed; }

    wxStaticText* formatLabel = nullptr;
    wxStaticText* timedivisionLabel = nullptr;
    wxStaticText* tempochangesLabel = nullptr;
    wxStaticText* timesigchangesLabel = nullptr;
    wxStaticText* keysigchangesLabel = nullptr;
    wxStaticText* channelchangesLabel = nullptr;
    wxStaticText* portchangesLabel = nullptr;
    wxStaticText* markersLabel = nullptr;
    wxStaticText* cuepointsLabel = nullptr;

private:
    void CreateGUIControls();

    // Set once by CreateGUIControls from the layout's arrange; the panel is enlarged to at least
    // this size.
    wxSize needed;
    wxPanel* WxPanel1 = nullptr;
};
