#pragma once
#include <wx/dialog.h>

class AppSettings;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxStaticBox;
class wxStaticText;

// "Transpose": picks a transposition of -12 to +12 semitones and whether the transposed
// result opens in a new tab. It always opens on "None". OK writes the amount through the
// caller's pointer and the new-tab choice into the settings; Cancel and the close box
// write nothing.
class TransposeScreenFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_LABEL = 1003,
        ID_NEW_TAB = 1004,
        ID_AMOUNT = 1005,
        ID_OK = 1006,
        ID_CANCEL = 1010,
    };

    // Neither settings nor semitonesOut is owned; either may be null.
    TransposeScreenFrm(wxWindow* parent, AppSettings* settings, int* semitonesOut, int id = wxID_ANY,
                       const wxString& title = "Transpose", const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~TransposeScreenFrm() override;

    // The semitones of item i of the amount list: 12 - i ("+12" first, "None" in the middle).
    static int amountOfItem(int item);

    // What OK does: writes the new-tab setting and the amount, gives wxID_OK.
    int confirm();

    wxChoice* amountChoice() const { return WxChoice1; }
    wxCheckBox* newTabBox() const { return WxCheckBox1; }

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    AppSettings* settings;
    int* semitonesOut;

    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxChoice* WxChoice1 = nullptr;
    wxCheckBox* WxCheckBox1 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
