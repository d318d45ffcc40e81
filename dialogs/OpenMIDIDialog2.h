#pragma once
#include <wx/dialog.h>

class AppSettings;
class MIDIFile;
class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxPanel;
class wxStaticBox;

// A second form of "Select MIDI track..." that the program keeps but does not open: the
// same list, check box and confirm logic as OpenMIDIDialog, always with "Next".
class OpenMIDIDialog2 : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_LIST = 1005,
        ID_CONFIRM = 1006,
        ID_GROUP = 1007,
        ID_NEW_TAB = 1008,
        ID_CANCEL = 1099,
    };

    OpenMIDIDialog2(int* trackOut, MIDIFile* file, AppSettings* settings, wxWindow* parent, int id = wxID_ANY,
                    const wxString& title = "Select MIDI track...", const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize,
                    long style = wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~OpenMIDIDialog2() override;

    wxListCtrl* trackList() const { return WxListCtrl1; }
    wxCheckBox* newTabBox() const { return WxCheckBox1; }

    // As OpenMIDIDialog::confirm().
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    int* trackOut;
    MIDIFile* midiFile;
    AppSettings* settings;

    wxCheckBox* WxCheckBox1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxListCtrl* WxListCtrl1 = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
