/*
 * Declares the analyzer's general page, a panel whose parent is a wxNotebook. The constructor runs
 * CreateGUIControls to build the controls, and populateGUI then takes a MIDIFile and fills the
 * public labels. neededSize and getLyrics return what those steps stored in the private needed and
 * lyrics fields. WxButton1Click is the button handler that the class's event table lists.
 */
#pragma once
#include <wx/panel.h>

class MIDIFile;
class wxButton;
class wxNotebook;
class wxStaticBox;
class wxStaticText;

// The analyzer's first page: file name and size, title, author, copyright, the first
// tempo and time signature, and the lyrics viewer.
class MIDI_Analyzer_GeneralFrm : public wxPanel {
public:
    enum {
        ID_PANEL = 1001,
        ID_FILE_BOX = 1002,
        ID_FILENAME_CAPTION = 1003,
        ID_FILENAME = 1004,
        ID_TITLE_CAPTION = 1005,
        ID_TITLE = 1006,
        ID_AUTHOR_CAPTION = 1007,
        ID_AUTHOR = 1008,
        ID_COPYRIGHT_CAPTION = 1009,
        ID_COPYRIGHT = 1010,
        ID_SIZE_CAPTION = 1011,
        ID_SIZE = 1012,
        ID_GENERAL_BOX = 1013,
        ID_LYRICS_BOX = 1015,
        ID_VIEW_LYRICS = 1016,
        ID_TEMPO_BOX = 1017,
        ID_TEMPO_CAPTION = 1018,
        ID_TEMPO = 1019,
        ID_TIMESIG_CAPTION = 1020,
        ID_TIMESIG = 1021,
    };

    MIDI_Analyzer_GeneralFrm(wxNotebook* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void populateGUI(MIDIFile* file);
    // The size the page's controls need.
    wxSize neededSize() const { return needed; }
    // Returns the stored lyrics by value, so the caller keeps its own string whatever the page
    // does later.
    wxString getLyrics() const { return lyrics; }

    void WxButton1Click(wxCommandEvent& event);

    wxStaticText* filenameLabel = nullptr;
    wxStaticText* filesizeLabel = nullptr;
    wxStaticText* titleLabel = nullptr;
    wxStaticText* authorLabel = nullptr;
    wxStaticText* copyrightLabel = nullptr;
    wxStaticText* tempoLabel = nullptr;
    wxStaticText* timesigLabel = nullptr;

private:
    void CreateGUIControls();

    wxString lyrics;
    wxSize needed;
    wxPanel* WxPanel1 = nullptr;
    wxButton* WxButton1 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
