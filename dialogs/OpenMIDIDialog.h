#pragma once
#include <wx/dialog.h>

class AppSettings;
class MIDIFile;
class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxPanel;
class wxStaticBox;

// "Select MIDI track...": the first step of opening a MIDI file. Lists the tracks of a
// parsed file and lets the user pick the one to convert and whether it opens in a new
// tab. The confirm button reads "Select track" when this is the only step (quick mode),
// else "Next". Confirming writes the track index and the new-tab setting; Cancel and the
// close box write nothing.
class OpenMIDIDialog : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_LIST = 1005,
        ID_CONFIRM = 1006,
        ID_GROUP = 1007,
        ID_NEW_TAB = 1008,
        ID_CANCEL = 1099,
    };

    // file must stay parsed and alive while the dialog exists; neither it nor settings is
    // owned.
    OpenMIDIDialog(int* trackOut, MIDIFile* file, AppSettings* settings, bool quickMode, wxWindow* parent,
                   int id = wxID_ANY, const wxString& title = "Select MIDI track...",
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~OpenMIDIDialog() override;

    wxListCtrl* trackList() const { return WxListCtrl1; }
    wxCheckBox* newTabBox() const { return WxCheckBox1; }

    // What the confirm button does: with a track of notes selected, writes its index and
    // the new-tab setting and gives wxID_OK; otherwise shows why and gives wxID_NONE
    // (the dialog stays open).
    int confirm();

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    int* trackOut;
    MIDIFile* midiFile;
    AppSettings* settings;
    bool quickMode;

    wxCheckBox* WxCheckBox1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxListCtrl* WxListCtrl1 = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
