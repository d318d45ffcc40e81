#pragma once
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxStaticBox;

// "Welcome to Quarvel v1.0": points new users to the user manuals of the Help menu and to
// the product's page, with "Do not show this again". "Great!" writes the box's state to
// the caller's flag; the close box writes nothing.
class WelcomeFullDlg : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_HEADING = 1003,
        ID_ADDRESS = 1010,
        ID_DONT_SHOW = 1011,
        ID_GREAT = 1012,
    };

    WelcomeFullDlg(wxWindow* parent, bool* dontShowAgain, int id = wxID_ANY,
                   const wxString& title = "Welcome to Quarvel v1.0", const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    ~WelcomeFullDlg() override;

    wxCheckBox* dontShowBox() const { return WxCheckBox1; }

    // What "Great!" does: writes the box's state and gives wxID_OK.
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    bool* dontShowAgain;
    wxPanel* panel = nullptr;
    wxStaticBox* WxStaticBox1 = nullptr;
    wxCheckBox* WxCheckBox1 = nullptr;
    wxButton* WxButton1 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
