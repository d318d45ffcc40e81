#pragma once
#include <wx/dialog.h>

class AppSettings;
class wxButton;
class wxChoice;
class wxPanel;
class wxStaticBox;
class wxStaticText;

// "Preferred starting position": where on the neck a conversion starts looking for a
// fingering. OK writes the choice into the settings; Cancel and the close box write nothing.
class PreferencesFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_TEXT = 1003,
        ID_CHOICE = 1004,
        ID_OK = 1005,
        ID_CANCEL = 1010,
    };

    PreferencesFrm(wxWindow* parent, AppSettings* settings, int id = wxID_ANY,
                   const wxString& title = "Quarvel preferences", const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~PreferencesFrm() override;

    wxChoice* positionChoice() const { return WxChoice1; }

    // What OK does: stores the selection (-1 when none) and gives wxID_OK.
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    AppSettings* settings;
    wxPanel* panel = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxChoice* WxChoice1 = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
