#pragma once
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxCommandEvent;
class wxPanel;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;

// "GA Options": the genetic algorithm's options. The main window keeps one hidden for its
// whole life; its controls are the only store of the options and every conversion reads
// them (three rules on, absolute elitism with factor 2 unless someone changes them).
class GAOptionsDialogDlg : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_CHECKBOX_THREE_FINGER = 1002,
        ID_BUTTON_APPLY = 1003,
        ID_CHECKBOX_ABOVE_TWELVE = 1004,
        ID_CHECKBOX_ADAPTIVE = 1005,
        ID_GROUP_SELECTION = 1006,
        ID_RADIO_NO_ELITISM = 1007,
        ID_RADIO_RELATIVE_ELITISM = 1008,
        ID_RADIO_COMPLETE_ELITISM = 1009,
        ID_COMBO_FACTOR = 1010,
        ID_TEXT_FACTOR = 1011,
        ID_GROUP_MUTATION = 1012,
        ID_GROUP_EVALUATION = 1013,
    };

    GAOptionsDialogDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "GA Options",
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
    ~GAOptionsDialogDlg() override;

    // The controls a conversion reads, in the order it reads them.
    wxCheckBox* threeFingerRuleBox() const { return checkboxThreeFinger; }
    wxCheckBox* aboveTwelveRuleBox() const { return checkboxAboveTwelve; }
    wxCheckBox* adaptiveMutationBox() const { return checkBoxAdaptive; }
    wxRadioButton* noElitismButton() const { return radioNoElitism; }
    wxRadioButton* absoluteElitismButton() const { return radioRelativeElitism; }
    wxRadioButton* completeElitismButton() const { return radioCompleteElitism; }
    wxComboBox* factorBox() const { return WxComboBox1; }
    // The factor box's text read as the C library reads a leading integer: blanks, an
    // optional sign, the digits up to the first other character; 0 without digits.
    // Values beyond the int range saturate.
    int elitismFactor() const;

    void OnClose(wxCloseEvent& event);
    void radioCompleteElitismClick(wxCommandEvent& event);
    void radioRelativeElitismClick(wxCommandEvent& event);
    void radioNoElitismClick(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void checkboxThreeFingerClick(wxCommandEvent& event);

private:
    void CreateGUIControls();

    wxPanel* panel = nullptr;
    wxStaticBox* groupSelection = nullptr;
    wxStaticBox* groupMutation = nullptr;
    wxStaticBox* groupEvaluation = nullptr;
    wxCheckBox* checkboxThreeFinger = nullptr;
    wxButton* WxButton1 = nullptr;
    wxCheckBox* checkboxAboveTwelve = nullptr;
    wxCheckBox* checkBoxAdaptive = nullptr;
    wxRadioButton* radioNoElitism = nullptr;
    wxRadioButton* radioRelativeElitism = nullptr;
    wxRadioButton* radioCompleteElitism = nullptr;
    wxComboBox* WxComboBox1 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
