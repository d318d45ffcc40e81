/*
 * Builds and runs a dialog that shows one text read-only in a row view, with OK, Cancel and an
 * export button. The constructor stores the text before building the controls, because
 * CreateGUIControls hands it to the view. The event table routes the three buttons and the
 * window's close to their handlers. The close handler and Cancel both end the dialog with
 * wxID_CANCEL. Export asks for a path and writes the text's file bytes there through the shared
 * export helper.
 */
#include "analyzer/TextViewFrm.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/ExportFile.h"
#include "analyzer/TextRowsView.h"
#include "analyzer/format/AnalyzerRuns.h"
#include "platform/TextFileBytes.h"

wxBEGIN_EVENT_TABLE(TextViewFrm, AnalyzerDialog)
    EVT_CLOSE(TextViewFrm::OnClose)
    EVT_BUTTON(TextViewFrm::ID_CANCEL, TextViewFrm::WxButton3Click)
    EVT_BUTTON(TextViewFrm::ID_OK, TextViewFrm::WxButton2Click)
    EVT_BUTTON(TextViewFrm::ID_EXPORT, TextViewFrm::WxButton1Click)
wxEND_EVENT_TABLE()

TextViewFrm::TextViewFrm(wxWindow* parent, wxString text_, int id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : AnalyzerDialog(parent, id, title, pos, size, style), text(text_) {
    // text is set in the initialiser list before this call, so the view built here already has it
    // to show.
    CreateGUIControls();
}

void TextViewFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    // Positions and sizes are given unscaled and pass through layout.scale(); 330 by 359 is the
    // unscaled dialog area.
    WxPanel1 = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.scale().size(330, 359), wxNO_BORDER | wxTAB_TRAVERSAL);
    WxStaticBox1 = layout.box(WxPanel1, ID_GROUP, "Embedded text", 8, 7, 311, 312);
    WxEdit1 = new TextRowsView(WxPanel1, ID_TEXT, layout.scale().pos(22, 27), layout.scale().size(282, 247), "WxEdit1");
    WxButton1 = layout.button(WxPanel1, ID_EXPORT, "Export to text file...", 191, 283, 112, 28, "WxButton1");
    WxButton2 = layout.button(WxPanel1, ID_OK, "OK", 232, 327, 84, 27, "WxButton2");
    WxButton3 = layout.button(WxPanel1, ID_CANCEL, "Cancel", 138, 327, 84, 27, "WxButton3");
    layout.group(WxStaticBox1, {WxEdit1, WxButton1});
    layout.footer({WxButton2, WxButton3});
    // arrange() comes after every group and footer call, so all the controls are registered before
    // positions are worked out.
    layout.arrange();

    SetTitle("Embedded text");
    SetIcon(wxNullIcon);
    WxEdit1->showText(text);
    bindKeys(WxButton2, WxButton3);
    // Fitting runs last, once the text and key bindings are in place, and uses the same unscaled
    // 330 by 359 as the panel.
    layout.scale().fit(this, WxPanel1, 330, 359);
}

bool TextViewFrm::exportTo(const wxString& path) const {
    // The stored text is turned into file bytes by textFileBytes before writing; the last argument
    // is the failure message text.
    return quarvel::analyzer::exportBytes(path, quarvel::textFileBytes(text), "The text couldn't be saved.");
}

// Closing from the title bar ends the dialog the same way as Cancel.
void TextViewFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void TextViewFrm::WxButton1Click(wxCommandEvent&) {
    const wxString path = quarvel::analyzer::askExportPath(this, "Export embedded text to text file...", true);
    // An empty path means no path was chosen, and nothing is written.
    if (!path.empty()) exportTo(path);
}

void TextViewFrm::WxButton2Click(wxCommandEvent&) { finish(wxID_OK); }

void TextViewFrm::WxButton3Click(wxCommandEvent&) { finish(wxID_CANCEL); }
