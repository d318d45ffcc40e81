#pragma once
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxStaticBox;
class wxStaticText;

// "Save PowerTab file": the notice shown before a Power Tab export (the file is in an older
// format that other editors open), with "Don't show this message again". OK writes the
// box's state to the caller's flag; the close box writes nothing.
class PTBWarningDlg : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_LINE1 = 1003,
        ID_LINE2 = 1004,
        ID_LINE3 = 1005,
        ID_LINE4 = 1006,
        ID_DONT_SHOW = 1007,
        ID_OK = 1008,
    };

    PTBWarningDlg(wxWindow* parent, bool* dontShowAgain, int id = 1, const wxString& title = "Save PowerTab file",
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
    ~PTBWarningDlg() override;

    wxCheckBox* dontShowBox() const { return WxCheckBox1; }

    // What OK does: writes the box's state and gives wxID_OK.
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
