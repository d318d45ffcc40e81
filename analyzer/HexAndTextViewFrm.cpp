/*
 * Builds the proprietary-data viewer: one group box holding a hexadecimal view, a text view and an
 * export button, with OK and Cancel below it. The layout is arranged before the data is shown, and
 * the dialog is fitted to the panel last. Both views show the data's UTF-8 bytes. Export writes a
 * report built from the file name and the data.
 */
#include "analyzer/HexAndTextViewFrm.h"

#include <utility>

#include <wx/button.h>
#include <wx/fontenum.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/ExportFile.h"
#include "analyzer/TextRowsView.h"
#include "analyzer/format/AnalyzerRuns.h"

// Cancel, OK and the close box all end through finish, so a modal caller gets wxID_OK or
// wxID_CANCEL back.
wxBEGIN_EVENT_TABLE(HexAndTextViewFrm, AnalyzerDialog)
    EVT_CLOSE(HexAndTextViewFrm::OnClose)
    EVT_BUTTON(HexAndTextViewFrm::ID_CANCEL, HexAndTextViewFrm::WxButton3Click)
    EVT_BUTTON(HexAndTextViewFrm::ID_OK, HexAndTextViewFrm::WxButton2Click)
    EVT_BUTTON(HexAndTextViewFrm::ID_EXPORT, HexAndTextViewFrm::WxButton1Click)
wxEND_EVENT_TABLE()

namespace {
// Courier New at 9 points, or its metric twin where that is installed.
wxFont hexFont() {
    // Liberation Mono is used when installed, otherwise Courier New; the teletype family still
    // asks for a fixed-width face if neither name is found.
    const wxString face = wxFontEnumerator::IsValidFacename("Liberation Mono") ? "Liberation Mono" : "Courier New";
    return wxFontInfo(9).Family(wxFONTFAMILY_TELETYPE).FaceName(face);
}
} // namespace

HexAndTextViewFrm::HexAndTextViewFrm(wxWindow* parent, wxString fileName_, wxString data_, int id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : AnalyzerDialog(parent, id, title, pos, size, style), fileName(std::move(fileName_)), data(std::move(data_)) {
    CreateGUIControls();
}

void HexAndTextViewFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    WxPanel1 = new wxPanel(this, ID_PANEL, layout.scale().pos(1, 0), layout.scale().size(608, 361),
                           wxNO_BORDER | wxTAB_TRAVERSAL);
    WxStaticBox1 = layout.box(WxPanel1, ID_GROUP, "Proprietary data", 10, 5, 591, 315);
    HexBox = new TextRowsView(WxPanel1, ID_HEX, layout.scale().pos(21, 30), layout.scale().size(275, 244), "HexBox");
    HexBox->SetFont(hexFont());
    TextBox = new TextRowsView(WxPanel1, ID_TEXT, layout.scale().pos(311, 30), layout.scale().size(275, 244), "TextBox");
    WxButton1 = layout.button(WxPanel1, ID_EXPORT, "Export to text file...", 474, 281, 110, 30, "WxButton1");
    WxButton2 = layout.button(WxPanel1, ID_OK, "OK", 514, 326, 85, 29, "WxButton2");
    WxButton3 = layout.button(WxPanel1, ID_CANCEL, "Cancel", 421, 326, 85, 29, "WxButton3");
    // Export belongs to the group, so it moves with the views; OK and Cancel are the footer and
    // move down only if the box grew into them.
    layout.group(WxStaticBox1, {HexBox, TextBox, WxButton1});
    layout.footer({WxButton2, WxButton3});
    layout.arrange();

    SetTitle("Proprietary data");
    SetIcon(wxNullIcon);
    // Empty data shows one "00" byte and the word "Empty" rather than two blank views.
    if (data.empty()) {
        HexBox->showText(wxString("00"));
        TextBox->showText(wxString("Empty"));
    } else {
        // The text view gets the bytes first, because the hex view then takes them by move.
        std::string bytes = quarvel::analyzer::utf8Bytes(data);
        TextBox->showText(bytes);
        HexBox->showHex(std::move(bytes));
    }
    bindKeys(WxButton2, WxButton3);
    // Fitting comes after arrange, so the dialog takes the panel's final size.
    layout.scale().fit(this, WxPanel1, 613, 361);
}

bool HexAndTextViewFrm::exportTo(const wxString& path) const {
    return quarvel::analyzer::exportBytes(path, quarvel::analyzer::propDataReport(fileName, data),
                                          wxString::Format("can't open file '%s'", path));
}

void HexAndTextViewFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void HexAndTextViewFrm::WxButton1Click(wxCommandEvent&) {
    // true asks before replacing an existing file; an empty path means the user cancelled, and
    // nothing is written.
    const wxString path = quarvel::analyzer::askExportPath(this, "Export proprietary data to text file...", true);
    if (!path.empty()) exportTo(path);
}

void HexAndTextViewFrm::WxButton2Click(wxCommandEvent&) { finish(wxID_OK); }

void HexAndTextViewFrm::WxButton3Click(wxCommandEvent&) { finish(wxID_CANCEL); }
