/*
 * Builds the modal notes dialog: a boxed TextRowsView above OK and Cancel buttons, filled once
 * from the notes array in CreateGUIControls. Every way out (OK, Cancel or closing the window) goes
 * through finish with wxID_OK or wxID_CANCEL.
 */
#include "analyzer/MIDI_Analyzer_NotesFrm.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/TextRowsView.h"
#include "analyzer/format/AnalyzerRuns.h"

wxBEGIN_EVENT_TABLE(MIDI_Analyzer_NotesFrm, AnalyzerDialog)
    EVT_CLOSE(MIDI_Analyzer_NotesFrm::OnClose)
    EVT_BUTTON(MIDI_Analyzer_NotesFrm::ID_CANCEL, MIDI_Analyzer_NotesFrm::WxButton2Click)
    EVT_BUTTON(MIDI_Analyzer_NotesFrm::ID_OK, MIDI_Analyzer_NotesFrm::WxButton1Click)
wxEND_EVENT_TABLE()

MIDI_Analyzer_NotesFrm::MIDI_Analyzer_NotesFrm(wxWindow* parent, const MIDINote* notes, int numNotes, int id,
                                               const wxString& title, const wxPoint& pos, const wxSize& size,
                                               long style)
    : AnalyzerDialog(parent, id, title, pos, size, style) {
    CreateGUIControls(notes, numNotes);
}

void MIDI_Analyzer_NotesFrm::CreateGUIControls(const MIDINote* notes, int numNotes) {
    quarvel::analyzer::AnalyzerLayout layout(this);
    WxPanel1 = new wxPanel(this, ID_PANEL, layout.scale().pos(-1, 1), layout.scale().size(326, 348),
                           wxNO_BORDER | wxTAB_TRAVERSAL);
    WxStaticBox1 = layout.box(WxPanel1, ID_GROUP, "Notes", 6, 6, 311, 296);
    WxRichTextCtrl1 = new TextRowsView(WxPanel1, ID_NOTES, layout.scale().pos(17, 25), layout.scale().size(285, 266),
                                       "WxRichTextCtrl1");
    WxButton1 = layout.button(WxPanel1, ID_OK, "OK", 226, 313, 85, 27, "WxButton1");
    WxButton2 = layout.button(WxPanel1, ID_CANCEL, "Cancel", 130, 314, 84, 26, "WxButton2");
    layout.group(WxStaticBox1, {WxRichTextCtrl1});
    layout.footer({WxButton1, WxButton2});
    // The size arrange returns is not kept; fit below sizes the dialog around the panel.
    layout.arrange();

    SetTitle("Notes information");
    SetIcon(wxNullIcon);
    // The only read of notes: the text is built here, so the array need not outlive the
    // constructor.
    WxRichTextCtrl1->showText(quarvel::analyzer::notesRun(notes, numNotes));
    bindKeys(WxButton1, WxButton2);
    layout.scale().fit(this, WxPanel1, 326, 348);
    // Focus goes to the list so the keys TextRowsView handles, such as Ctrl+A and Ctrl+C, work at
    // once.
    WxRichTextCtrl1->SetFocus();
}

// Closing the window counts as Cancel.
void MIDI_Analyzer_NotesFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void MIDI_Analyzer_NotesFrm::WxButton1Click(wxCommandEvent&) { finish(wxID_OK); }

void MIDI_Analyzer_NotesFrm::WxButton2Click(wxCommandEvent&) { finish(wxID_CANCEL); }
