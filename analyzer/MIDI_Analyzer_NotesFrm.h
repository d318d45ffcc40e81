/*
 * Declares the notes dialog, derived from AnalyzerDialog. Its constructor takes a MIDINote pointer
 * and a count and builds the list at once, and the three handlers end the dialog.
 */
#pragma once
#include "analyzer/AnalyzerDialog.h"

struct MIDINote;
class TextRowsView;
class wxButton;
class wxPanel;
class wxStaticBox;

// The notes of one track by name and octave ("C4 E4 G4 "), read-only. The notes are read
// while the list is built only.
class MIDI_Analyzer_NotesFrm : public AnalyzerDialog {
public:
    enum {
        ID_PANEL = 1002,
        ID_GROUP = 1003,
        ID_OK = 1004,
        ID_CANCEL = 1005,
        ID_NOTES = 1006,
    };

    MIDI_Analyzer_NotesFrm(wxWindow* parent, const MIDINote* notes, int numNotes, int id = wxID_ANY,
                           const wxString& title = "MIDI_Analyzer_Notes", const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize,
                           long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);

    // The list control, so callers can read its rows; the constructor sets it.
    TextRowsView* notesView() const { return WxRichTextCtrl1; }

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    // notes must hold numNotes entries while this runs.
    void CreateGUIControls(const MIDINote* notes, int numNotes);

    wxPanel* WxPanel1 = nullptr;
    wxStaticBox* WxStaticBox1 = nullptr;
    TextRowsView* WxRichTextCtrl1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
