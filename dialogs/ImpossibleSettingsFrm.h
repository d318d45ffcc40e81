#pragma once
#include <wx/dialog.h>

class AppSettings;
class wxButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// "Out-of-range notes": whether a conversion moves notes that no string can play by whole
// octaves into the instrument's range, or allows them up to a maximum count (16384 stands
// for no limit). OK writes both settings; Cancel and the close box write nothing.
class ImpossibleSettingsFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_CONVERT = 1003,
        ID_ALLOW = 1004,
        ID_NO_LIMIT = 1005,
        ID_MAXIMUM_TEXT = 1006,
        ID_MAXIMUM = 1007,
        ID_OK = 1008,
        ID_CANCEL = 1010,
    };
    static constexpr int kNoLimit = 16384;

    ImpossibleSettingsFrm(wxWindow* parent, AppSettings* settings, int id = wxID_ANY,
                          const wxString& title = "Out-of-range notes", const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~ImpossibleSettingsFrm() override;

    wxRadioButton* convertButton() const { return WxRadioButton1; }
    wxRadioButton* allowButton() const { return WxRadioButton2; }
    wxCheckBox* noLimitBox() const { return WxCheckBox1; }
    wxTextCtrl* maximumField() const { return WxEdit1; }

    // What OK does: writes both settings and gives wxID_OK; a negative maximum is refused
    // with a message (wxID_NONE, nothing written, the dialog stays open).
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxCheckBox1Click(wxCommandEvent& event);
    void WxRadioButton2Click(wxCommandEvent& event);
    void WxRadioButton1Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void showSettings();
    void finish(int code);

    AppSettings* settings;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxTextCtrl* WxEdit1 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxCheckBox* WxCheckBox1 = nullptr;
    wxRadioButton* WxRadioButton2 = nullptr;
    wxRadioButton* WxRadioButton1 = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
