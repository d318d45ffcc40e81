/*
 * Builds the MIDI Analyzer window: a notebook of four pages sized to the largest one, with OK and
 * Cancel beneath it. Once the window is built, it opens and parses the file into a MIDIFile it
 * owns and passes a pointer to each page's populateGUI. releaseFile tells the tracks page to
 * forget the file before freeing it, and runs on reanalysis, on every close and in the destructor.
 */
#include "analyzer/MIDI_AnalyzerFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/MIDI_Analyzer_GeneralFrm.h"
#include "analyzer/MIDI_Analyzer_MetaFrm.h"
#include "analyzer/MIDI_Analyzer_MiscFrm.h"
#include "analyzer/MIDI_Analyzer_TracksFrm.h"
#include "music/MIDIFile.h"
#include "music/MessageBoxes.h"

wxBEGIN_EVENT_TABLE(MIDI_AnalyzerFrm, AnalyzerDialog)
    EVT_BUTTON(MIDI_AnalyzerFrm::ID_OK, MIDI_AnalyzerFrm::WxButton1Click)
    EVT_BUTTON(MIDI_AnalyzerFrm::ID_CANCEL, MIDI_AnalyzerFrm::WxButton2Click)
    EVT_CLOSE(MIDI_AnalyzerFrm::OnClose)
wxEND_EVENT_TABLE()

MIDI_AnalyzerFrm::MIDI_AnalyzerFrm(wxWindow* parent, wxString path, int id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : AnalyzerDialog(parent, id, title, pos, size, style), midiFilePath(path) {
    CreateGUIControls();
}

// Also releases here for a window destroyed without passing through close.
MIDI_AnalyzerFrm::~MIDI_AnalyzerFrm() {
    releaseFile();
}

void MIDI_AnalyzerFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    const quarvel::DialogLayout& scale = layout.scale();
    WxPanel1 = new wxPanel(this, ID_PANEL, scale.pos(0, -3), scale.size(380, 494), wxNO_BORDER | wxTAB_TRAVERSAL);
    WxNotebook1 = new wxNotebook(WxPanel1, ID_NOTEBOOK, scale.pos(8, 9), scale.size(345, 425));
    WxButton1 = layout.button(WxPanel1, ID_OK, "OK", 258, 442, 93, 29, "WxButton1");
    WxButton2 = layout.button(WxPanel1, ID_CANCEL, "Cancel", 158, 442, 93, 29, "WxButton2");

    SetTitle("MIDI Analyzer");
    SetIcon(wxNullIcon);

    // Creation order does not matter; the tab order follows AddPage: General, Tracks, Meta, Misc.
    tracksFrm = new MIDI_Analyzer_TracksFrm(WxNotebook1, -1);
    generalFrm = new MIDI_Analyzer_GeneralFrm(WxNotebook1, -1);
    miscFrm = new MIDI_Analyzer_MiscFrm(WxNotebook1, -1);
    metaFrm = new MIDI_Analyzer_MetaFrm(WxNotebook1, -1);
    WxNotebook1->AddPage(generalFrm, "General");
    WxNotebook1->AddPage(tracksFrm, "Tracks");
    WxNotebook1->AddPage(metaFrm, "Meta");
    WxNotebook1->AddPage(miscFrm, "Misc");

    // The notebook holds the largest page; the buttons keep their place below its right edge.
    wxSize page(0, 0);
    // Takes the largest width and the largest height over all four pages' best sizes, which may
    // come from different pages.
    for (const wxSize& needed : {generalFrm->GetBestSize(), tracksFrm->GetBestSize(), metaFrm->GetBestSize(),
                                 miscFrm->GetBestSize()}) {
        page.x = std::max(page.x, needed.x);
        page.y = std::max(page.y, needed.y);
    }
    const wxSize designed = scale.size(345, 425);
    // CalcSizeFromPage adds the tab strip and borders; the notebook never ends up smaller than its
    // scaled design.
    const wxSize book = WxNotebook1->CalcSizeFromPage(page);
    WxNotebook1->SetSize(std::max(designed.x, book.x), std::max(designed.y, book.y));
    const wxRect bookRect = WxNotebook1->GetRect();
    const int gap = scale.size(0, 8).y;
    // OK's right edge meets the notebook's right edge, and Cancel sits 7 designed pixels to its
    // left; both sit gap below the notebook.
    WxButton1->Move(bookRect.GetRight() - WxButton1->GetSize().x, bookRect.GetBottom() + gap);
    WxButton2->Move(WxButton1->GetPosition().x - scale.size(7, 0).x - WxButton2->GetSize().x,
                    bookRect.GetBottom() + gap);
    bindKeys(WxButton1, WxButton2);
    scale.fit(this, WxPanel1, 365, 468);

    // Reading runs inside construction, so a failure shows its error box before the window is
    // shown, and the pages stay empty.
    analyzeMIDIFile();
}

void MIDI_AnalyzerFrm::analyzeMIDIFile() {
    releaseFile();
    midiFile = std::make_unique<MIDIFile>();
    // A failed open stops before parse and keeps the MIDIFile allocated, so file() still returns
    // it.
    if (!midiFile->open(midiFilePath) || !midiFile->isValid()) {
        errorMessage("File could not be opened.");
        return;
    }
    midiFile->parse();  // a damaged track still shows what was read before it
    // The MIDI check comes after parse; a file that fails it fills no page.
    if (!midiFile->isMIDI()) {
        errorMessage("File is either not MIDI or header is corrupt");
        return;
    }
    generalFrm->populateGUI(midiFile.get());
    tracksFrm->populateGUI(midiFile.get());
    metaFrm->populateGUI(midiFile.get());
    miscFrm->populateGUI(midiFile.get());
}

void MIDI_AnalyzerFrm::releaseFile() {
    // The null check covers a call made before the pages exist.
    if (tracksFrm) tracksFrm->forgetFile();
    midiFile.reset();
}

void MIDI_AnalyzerFrm::close(int code) {
    // The file is freed as soon as the user closes, not only when the window is destroyed.
    releaseFile();
    finish(code);
}

void MIDI_AnalyzerFrm::OnClose(wxCloseEvent&) { close(wxID_CANCEL); }

void MIDI_AnalyzerFrm::WxButton1Click(wxCommandEvent&) { close(wxID_OK); }

void MIDI_AnalyzerFrm::WxButton2Click(wxCommandEvent&) { close(wxID_CANCEL); }
