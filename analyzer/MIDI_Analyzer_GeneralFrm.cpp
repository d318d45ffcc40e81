/*
 * Builds the analyzer's General page: four group boxes (file, general information, tempo and time
 * signature, lyrics) of captions and value labels at designed positions, arranged through
 * AnalyzerLayout. populateGUI fills the value labels from what generalLabels derives from a
 * MIDIFile and keeps the lyrics. The View lyrics button opens them in a modal lyrics viewer.
 */
#include "analyzer/MIDI_Analyzer_GeneralFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/LyricsScreenEmbeddedFrm.h"
#include "analyzer/format/AnalyzerLabels.h"
#include "music/MIDIFile.h"

using quarvel::analyzer::setValue;

// Only the View lyrics button has a handler; OK, Cancel and closing belong to the window holding
// the notebook.
wxBEGIN_EVENT_TABLE(MIDI_Analyzer_GeneralFrm, wxPanel)
    EVT_BUTTON(MIDI_Analyzer_GeneralFrm::ID_VIEW_LYRICS, MIDI_Analyzer_GeneralFrm::WxButton1Click)
wxEND_EVENT_TABLE()

MIDI_Analyzer_GeneralFrm::MIDI_Analyzer_GeneralFrm(wxNotebook* parent, int id, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
    CreateGUIControls();
}

void MIDI_Analyzer_GeneralFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    // The inner panel starts one designed pixel left of the page's edge.
    WxPanel1 = new wxPanel(this, ID_PANEL, layout.scale().pos(-1, 0), layout.scale().size(335, 374),
                           wxNO_BORDER | wxTAB_TRAVERSAL);
    wxPanel* p = WxPanel1;
    // Values run to the boxes' right edge; the sizes and tempo get room for their longest
    // forms.
    auto* fileBox = layout.box(p, ID_FILE_BOX, "File", 6, 5, 301, 68);
    auto* c1 = layout.caption(p, ID_FILENAME_CAPTION, "Filename:", 22, 25);
    filenameLabel = layout.value(p, ID_FILENAME, "filenameLabel", 100, 25, 298);
    auto* c2 = layout.caption(p, ID_SIZE_CAPTION, "Size:", 22, 49);
    // The sample strings give room for the widest expected values, so these labels show them
    // without an ellipsis.
    filesizeLabel = layout.value(p, ID_SIZE, "filesizeLabel", 100, 49, 298, "65536 KB (67108864 Bytes)");
    auto* generalBox = layout.box(p, ID_GENERAL_BOX, "General information", 5, 79, 301, 97);
    auto* c3 = layout.caption(p, ID_TITLE_CAPTION, "Title:", 22, 101);
    titleLabel = layout.value(p, ID_TITLE, "titleLabel", 100, 101, 298);
    auto* c4 = layout.caption(p, ID_AUTHOR_CAPTION, "Author:", 22, 123);
    authorLabel = layout.value(p, ID_AUTHOR, "authorLabel", 100, 123, 298);
    auto* c5 = layout.caption(p, ID_COPYRIGHT_CAPTION, "Copyright:", 22, 146);
    copyrightLabel = layout.value(p, ID_COPYRIGHT, "copyrightLabel", 100, 146, 298);
    auto* tempoBox = layout.box(p, ID_TEMPO_BOX, "Tempo and time signature", 6, 184, 301, 77);
    auto* c6 = layout.caption(p, ID_TEMPO_CAPTION, "Tempo:", 22, 205);
    tempoLabel = layout.value(p, ID_TEMPO, "tempoLabel", 100, 205, 298, "60000000.000000");
    auto* c7 = layout.caption(p, ID_TIMESIG_CAPTION, "Time sig.:", 22, 229);
    timesigLabel = layout.value(p, ID_TIMESIG, "timesigLabel", 100, 229, 298, "255/1073741824");
    auto* lyricsBox = layout.box(p, ID_LYRICS_BOX, "Lyrics", 7, 264, 301, 58);
    WxButton1 = layout.button(p, ID_VIEW_LYRICS, "View lyrics", 22, 284, 99, 27, "WxButton1");

    // Captions are grouped with their values, so the label push and the row separation move each
    // row as a whole.
    layout.group(fileBox, {c1, filenameLabel, c2, filesizeLabel});
    layout.group(generalBox, {c3, titleLabel, c4, authorLabel, c5, copyrightLabel});
    layout.group(tempoBox, {c6, tempoLabel, c7, timesigLabel});
    layout.group(lyricsBox, {WxButton1});
    // arrange reports the extent its children need; the panel only grows to it and never shrinks
    // below its designed size.
    needed = layout.arrange();
    WxPanel1->SetSize(wxSize(std::max(needed.x, WxPanel1->GetSize().x), std::max(needed.y, WxPanel1->GetSize().y)));
}

void MIDI_Analyzer_GeneralFrm::populateGUI(MIDIFile* file) {
    // file is dereferenced without a check, so it must not be null.
    const quarvel::analyzer::GeneralLabels labels = quarvel::analyzer::generalLabels(*file);
    setValue(filenameLabel, labels.filename);
    setValue(filesizeLabel, labels.filesize);
    setValue(titleLabel, labels.title);
    setValue(authorLabel, labels.author);
    setValue(copyrightLabel, labels.copyright);
    setValue(tempoLabel, labels.tempo);
    setValue(timesigLabel, labels.timeSignature);
    // The lyrics are only stored here; the viewer shows them when the button is pressed.
    lyrics = labels.lyrics;
}

void MIDI_Analyzer_GeneralFrm::WxButton1Click(wxCommandEvent&) {
    // A new viewer is built on each press from the lyrics of the last populateGUI; empty lyrics
    // show the viewer's notice.
    auto* viewer = new LyricsScreenEmbeddedFrm(this, lyrics, -1, "LyricsScreen", wxDefaultPosition, wxDefaultSize,
                                               wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    // ShowModal returns once the viewer ends through finish; closing a modal dialog does not
    // destroy it, so it is deleted here.
    viewer->ShowModal();
    delete viewer;
}
