#pragma once
#include <wx/dialog.h>

class Instrument;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxPanel;
class wxStaticBox;
class wxStaticText;

// "Select instrument": an instrument, one of its tuning presets and a fret count from the
// catalogue. Every opening starts at "Guitar (6 strings)", its first preset and default
// fret count. Confirming builds a new Guitar that from then on belongs to the caller and
// writes it with the row text, the tuning label and the "Set as default instrument" box.
// As a step of opening a file the confirm button reads "Next"; otherwise "OK", and
// confirming first warns that the tab's tablature will be discarded. "Back" gives 666.
class InstrumentSelectorFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_INSTRUMENT_LABEL = 1002,
        ID_INSTRUMENT_BOX = 1003,
        ID_TUNING_LABEL = 1004,
        ID_FRETS_LABEL = 1005,
        ID_DEFAULT_BOX = 1006,
        ID_TUNING_BOX = 1007,
        ID_FRETS_BOX = 1008,
        ID_GROUP = 1009,
        ID_CONFIRM = 1010,
        ID_BACK = 1011,
        ID_CANCEL = 1012,
    };
    static constexpr int ID_RESULT_BACK = 666;

    InstrumentSelectorFrm(wxWindow* parent, Instrument*& instrumentOut, wxString* instrumentNameOut,
                          wxString* tuningNameOut, bool wizardStep, bool* setAsDefaultOut, int id = 1,
                          const wxString& title = "InstrumentSelector", const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    ~InstrumentSelectorFrm() override;

    wxComboBox* instrumentList() const { return instrumentBox; }
    wxComboBox* tuningList() const { return tuningBox; }
    wxComboBox* fretList() const { return numfretsBox; }
    wxCheckBox* defaultBox() const { return WxCheckBox1; }

    // What "Next" or "OK" does: checks the three choices, builds the instrument and writes
    // the caller's variables; gives wxID_OK, or wxID_NONE when the dialog stays open.
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    // Fills the tuning and fret lists for the instrument chosen.
    void instrumentBoxSelected(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    wxButton* WxButton3 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxComboBox* numfretsBox = nullptr;
    wxComboBox* tuningBox = nullptr;
    wxCheckBox* WxCheckBox1 = nullptr;
    wxStaticText* WxStaticText3 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxComboBox* instrumentBox = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    Instrument*& instrumentOut;
    wxString* instrumentNameOut;
    wxString* tuningNameOut;
    bool* setAsDefaultOut;
    bool wizardStep;

    wxDECLARE_EVENT_TABLE();
};
