/*
 * Builds the lyrics viewer: a read-only text view and an export button in a group box, with OK and
 * Cancel below, placed through AnalyzerLayout and fitted to the panel. The text is chosen once and
 * kept in shown, so an export writes exactly what the view displays. The dialog is centred on its
 * parent when it has one.
 */
#include "analyzer/LyricsScreenEmbeddedFrm.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/ExportFile.h"
#include "analyzer/TextRowsView.h"
#include "analyzer/format/AnalyzerRuns.h"
#include "platform/TextFileBytes.h"

wxBEGIN_EVENT_TABLE(LyricsScreenEmbeddedFrm, AnalyzerDialog)
    EVT_CLOSE(LyricsScreenEmbeddedFrm::OnClose)
    EVT_BUTTON(LyricsScreenEmbeddedFrm::ID_EXPORT, LyricsScreenEmbeddedFrm::WxButton2Click)
    EVT_BUTTON(LyricsScreenEmbeddedFrm::ID_OK, LyricsScreenEmbeddedFrm::WxButton1Click)
    EVT_BUTTON(LyricsScreenEmbeddedFrm::ID_CANCEL, LyricsScreenEmbeddedFrm::WxButton3Click)
wxEND_EVENT_TABLE()

LyricsScreenEmbeddedFrm::LyricsScreenEmbeddedFrm(wxWindow* parent, wxString lyrics_, int id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : AnalyzerDialog(parent, id, title, pos, size, style), lyrics(lyrics_) {
    CreateGUIControls();
}

void LyricsScreenEmbeddedFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    // The panel sits at the origin without scaling; only its size follows the font.
    WxPanel1 = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.scale().size(418, 430), wxNO_BORDER | wxTAB_TRAVERSAL);
    WxStaticBox1 = layout.box(WxPanel1, ID_GROUP, "Lyrics information", 11, 11, 403, 374);
    WxEdit1 = new TextRowsView(WxPanel1, ID_TEXT, layout.scale().pos(31, 33), layout.scale().size(370, 303), "WxEdit1");
    WxButton2 = layout.button(WxPanel1, ID_EXPORT, "Export to text file...", 282, 345, 116, 29, "WxButton2");
    WxButton1 = layout.button(WxPanel1, ID_OK, "OK", 300, 395, 98, 27, "WxButton1");
    WxButton3 = layout.button(WxPanel1, ID_CANCEL, "Cancel", 190, 395, 98, 27, "WxButton3");
    layout.group(WxStaticBox1, {WxEdit1, WxButton2});
    layout.footer({WxButton1, WxButton3});
    layout.arrange();

    SetTitle("Lyrics");
    SetIcon(wxNullIcon);
    // Empty lyrics become a notice, and an export then writes that notice as well.
    shown = lyrics.empty() ? wxString("No lyrics for current track") : lyrics;
    WxEdit1->showText(shown);
    bindKeys(WxButton1, WxButton3);
    layout.scale().fit(this, WxPanel1, 418, 430);
    // Centring comes after fit, so the final size is what gets centred.
    if (GetParent()) CentreOnParent(wxBOTH);
}

bool LyricsScreenEmbeddedFrm::exportTo(const wxString& path) const {
    // textFileBytes turns the shown text into the bytes to write; a failure shows this fixed
    // message.
    return quarvel::analyzer::exportBytes(path, quarvel::textFileBytes(shown), "The text couldn't be saved.");
}

void LyricsScreenEmbeddedFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void LyricsScreenEmbeddedFrm::WxButton1Click(wxCommandEvent&) { finish(wxID_OK); }

void LyricsScreenEmbeddedFrm::WxButton2Click(wxCommandEvent&) {
    // false: an existing file is replaced without a prompt.
    const wxString path = quarvel::analyzer::askExportPath(this, "Export lyrics to text file...", false);
    if (!path.empty()) exportTo(path);
}

void LyricsScreenEmbeddedFrm::WxButton3Click(wxCommandEvent&) { finish(wxID_CANCEL); }
