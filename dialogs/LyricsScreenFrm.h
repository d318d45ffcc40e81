#pragma once
#include <wx/dialog.h>

class wxButton;
class wxPanel;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// "Lyrics": the lyrics of a tablature, read-only, under the score's title and track name,
// with an export to a text file. It changes nothing; OK gives wxID_OK, Cancel and the close
// box wxID_CANCEL.
class LyricsScreenFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1003,
        ID_OK = 1004,
        ID_EXPORT = 1005,
        ID_TEXT = 1006,
        ID_LABEL = 1007,
        ID_NAME = 1008,
        ID_CANCEL = 1010,
    };

    LyricsScreenFrm(wxWindow* parent, wxString title, wxString trackName, wxString lyrics, int id = wxID_ANY,
                    const wxString& dialogTitle = "Lyrics", const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize,
                    long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~LyricsScreenFrm() override;

    wxTextCtrl* lyricsField() const { return WxEdit1; }
    wxStaticText* nameLabel() const { return textTrackName; }

    // Writes the shown text to path as UTF-8 without a byte-order mark, every line break as
    // CR LF, through a temporary file so that a failed write leaves an older file as it
    // was. A failure says "The text couldn't be saved." and gives false.
    bool exportText(const wxString& path);

    void OnClose(wxCloseEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    wxStaticText* textTrackName = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxTextCtrl* WxEdit1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    wxString title;
    wxString trackName;
    wxString lyrics;

    wxDECLARE_EVENT_TABLE();
};
