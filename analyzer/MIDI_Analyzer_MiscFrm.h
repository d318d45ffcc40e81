#pragma once
#include <wx/panel.h>

class MIDIFile;
class wxButton;
class wxNotebook;
class wxStaticText;

// The analyzer's fourth page: the viewers of the embedded text and the proprietary data,
// the file's length in ticks and whether it holds meta events of unknown types.
class MIDI_Analyzer_MiscFrm : public wxPanel {
public:
    enum {
        ID_PANEL = 1001,
        ID_TEXT_BOX = 1002,
        ID_VIEW_TEXT = 1004,
        ID_PROP_BOX = 1005,
        ID_VIEW_PROP = 1006,
        ID_DURATION_BOX = 1007,
        ID_DURATION_CAPTION = 1008,
        ID_DURATION = 1009,
        ID_UNKNOWN_BOX = 1010,
        ID_UNKNOWN_CAPTION = 1011,
        ID_UNKNOWN = 1012,
    };

    MIDI_Analyzer_MiscFrm(wxNotebook* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void populateGUI(MIDIFile* file);
    wxSize neededSize() const { return needed; }

    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

    wxStaticText* durationLabel = nullptr;
    wxStaticText* unknowneventsLabel = nullptr;

private:
    void CreateGUIControls();

    wxString embeddedText;
    wxString propData;
    wxString fileName;
    wxSize needed;
    wxPanel* WxPanel1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
