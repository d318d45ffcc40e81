#pragma once
#include <wx/dialog.h>

class wxButton;
class wxPanel;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// "Score properties": a tab's title and track name, which the user may edit, its
// instrument and tuning, shown only, and a button that opens the lyrics viewer. OK writes
// the two edited texts to the caller's strings; Cancel and the close box write nothing.
class ScoreOptionsFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_TITLE_TEXT = 1002,
        ID_TRACK_TEXT = 1003,
        ID_INSTRUMENT_TEXT = 1004,
        ID_TUNING_TEXT = 1005,
        ID_LYRICS_TEXT = 1006,
        ID_TITLE_GROUP = 1007,
        ID_INSTRUMENT_GROUP = 1008,
        ID_LYRICS_GROUP = 1009,
        ID_TITLE = 1010,
        ID_TRACK = 1011,
        ID_INSTRUMENT = 1012,
        ID_TUNING = 1013,
        ID_VIEW_LYRICS = 1014,
        ID_OK = 1015,
        ID_CANCEL = 1016,
    };

    ScoreOptionsFrm(wxWindow* parent, wxString title, wxString trackName, wxString instrumentName,
                    wxString tuningName, wxString lyrics, wxString* titleOut, wxString* trackNameOut,
                    int id = wxID_ANY, const wxString& dialogTitle = "Score properties",
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    ~ScoreOptionsFrm() override;

    wxTextCtrl* titleField() const { return titleField_; }
    wxTextCtrl* trackNameField() const { return trackNameField_; }
    wxTextCtrl* instrumentField() const { return instrumentField_; }
    wxTextCtrl* tuningField() const { return tuningField_; }

    // What OK does: writes both fields as they stand (a name the user left as it was shown,
    // on one line, as it was given) and gives wxID_OK.
    int confirm();

    void OnClose(wxCloseEvent& event);
    void cancelClick(wxCommandEvent& event);
    void okClick(wxCommandEvent& event);
    void viewLyricsClick(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    wxString title;
    wxString trackName;
    wxString instrumentName;
    wxString tuningName;
    wxString lyrics;
    wxString* titleOut;
    wxString* trackNameOut;

    wxPanel* panel = nullptr;
    wxTextCtrl* titleField_ = nullptr;
    wxTextCtrl* trackNameField_ = nullptr;
    wxTextCtrl* instrumentField_ = nullptr;
    wxTextCtrl* tuningField_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
