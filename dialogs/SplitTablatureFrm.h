#pragma once
#include <wx/dialog.h>

class wxButton;
class wxPanel;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// "Split tablature": into how many equal parts, 2, 3 or 4 or any number typed after
// "Or specify:". None of the options is selected at first. OK writes the count and sets the
// ok flag; Cancel clears the flag; the close box writes nothing. The count is not checked
// here: the split operation does that.
class SplitTablatureFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_LABEL = 1003,
        ID_TWO = 1004,
        ID_THREE = 1005,
        ID_FOUR = 1006,
        ID_SPECIFY = 1007,
        ID_COUNT = 1008,
        ID_PARTS_LABEL = 1009,
        ID_OK = 1010,
        ID_CANCEL = 1011,
    };

    SplitTablatureFrm(wxWindow* parent, int* numPartsOut, bool* okOut, int id = wxID_ANY,
                      const wxString& title = "Split tablature", const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~SplitTablatureFrm() override;

    wxRadioButton* twoPartsButton() const { return splitinto2; }
    wxRadioButton* threePartsButton() const { return splitinto3; }
    wxRadioButton* fourPartsButton() const { return splitinto4; }
    wxRadioButton* specifyButton() const { return WxRadioButton1; }
    wxTextCtrl* countField() const { return WxEdit1; }

    // What OK does: writes the count (the option's, else the field's number), sets the ok
    // flag and gives wxID_OK.
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxEdit1Updated(wxCommandEvent& event);
    void WxRadioButton1Click(wxCommandEvent& event);
    void splitinto4Click(wxCommandEvent& event);
    void splitinto3Click(wxCommandEvent& event);
    void splitinto2Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    wxButton* WxButton2 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxTextCtrl* WxEdit1 = nullptr;
    wxRadioButton* WxRadioButton1 = nullptr;
    wxRadioButton* splitinto4 = nullptr;
    wxRadioButton* splitinto3 = nullptr;
    wxRadioButton* splitinto2 = nullptr;
    // GTK cannot show a radio group with nothing selected: this hidden button holds the
    // selection until the user picks an option.
    wxRadioButton* noneSelected = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    int* numPartsOut;
    bool* okOut;

    wxDECLARE_EVENT_TABLE();
};
