/*
 * Builds and fills the analyzer's miscellaneous page, where each item sits in its own box: two
 * buttons that open viewers, a duration row and an unknown-events row. populateGUI stores the file
 * name, embedded text and proprietary data in the page, and writes the two labels from a
 * MiscLabels set. The button handlers show the stored strings in modal viewers, so they show empty
 * strings until populateGUI has run.
 */
#include "analyzer/MIDI_Analyzer_MiscFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/HexAndTextViewFrm.h"
#include "analyzer/TextViewFrm.h"
#include "analyzer/format/AnalyzerLabels.h"
#include "music/MIDIFile.h"

using quarvel::analyzer::setValue;

// The proprietary-data button goes to WxButton2Click and the text button goes to WxButton1Click,
// so the handler numbers run opposite to the identifier order.
wxBEGIN_EVENT_TABLE(MIDI_Analyzer_MiscFrm, wxPanel)
    EVT_BUTTON(MIDI_Analyzer_MiscFrm::ID_VIEW_PROP, MIDI_Analyzer_MiscFrm::WxButton2Click)
    EVT_BUTTON(MIDI_Analyzer_MiscFrm::ID_VIEW_TEXT, MIDI_Analyzer_MiscFrm::WxButton1Click)
wxEND_EVENT_TABLE()

namespace {
// Title bar, system menu, minimize box and close box, with no resize border; both viewers use this
// style.
constexpr long kViewerStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;
}

MIDI_Analyzer_MiscFrm::MIDI_Analyzer_MiscFrm(wxNotebook* parent, int id, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxPanel(parent, id, pos, size, style) {
    CreateGUIControls();
}

void MIDI_Analyzer_MiscFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    WxPanel1 = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.scale().size(325, 323), wxNO_BORDER | wxTAB_TRAVERSAL);
    wxPanel* p = WxPanel1;
    auto* textBox = layout.box(p, ID_TEXT_BOX, "Embedded text", 6, 7, 301, 67);
    WxButton1 = layout.button(p, ID_VIEW_TEXT, "View embedded text", 22, 31, 119, 28, "WxButton1");
    auto* propBox = layout.box(p, ID_PROP_BOX, "Proprietary data", 7, 82, 301, 67);
    WxButton2 = layout.button(p, ID_VIEW_PROP, "View proprietary data", 22, 106, 123, 28, "WxButton2");
    auto* durationBox = layout.box(p, ID_DURATION_BOX, "Duration", 7, 154, 301, 56);
    auto* c1 = layout.caption(p, ID_DURATION_CAPTION, "Duration in ticks:", 22, 177);
    // Sized for the longest 32-bit int text, so any tick count fits.
    durationLabel = layout.value(p, ID_DURATION, "durationLabel", 130, 177, 298, "-2147483648");
    auto* unknownBox = layout.box(p, ID_UNKNOWN_BOX, "Unknown events", 9, 217, 301, 62);
    auto* c2 = layout.caption(p, ID_UNKNOWN_CAPTION, "Unknown events:", 22, 243);
    unknowneventsLabel =
        layout.value(p, ID_UNKNOWN, "unknowneventsLabel", 130, 243, 298, "contains unknown MIDI events!");
    layout.group(textBox, {WxButton1});
    layout.group(propBox, {WxButton2});
    layout.group(durationBox, {c1, durationLabel});
    layout.group(unknownBox, {c2, unknowneventsLabel});
    needed = layout.arrange();
    // Grows the panel to needed, as the other pages do, keeping any larger dimension.
    WxPanel1->SetSize(wxSize(std::max(needed.x, WxPanel1->GetSize().x), std::max(needed.y, WxPanel1->GetSize().y)));
}

void MIDI_Analyzer_MiscFrm::populateGUI(MIDIFile* file) {
    // Kept in the page's own strings, so the viewers opened later need no file.
    fileName = file->getFilename();
    embeddedText = file->getEmbeddedText();
    propData = file->getPropData();
    const quarvel::analyzer::MiscLabels labels = quarvel::analyzer::miscLabels(*file);
    setValue(durationLabel, labels.duration);
    setValue(unknowneventsLabel, labels.unknownEvents);
}

void MIDI_Analyzer_MiscFrm::WxButton1Click(wxCommandEvent&) {
    // ShowModal blocks until the viewer closes and only then is the viewer deleted, so it never
    // outlives this call.
    auto* viewer = new TextViewFrm(this, embeddedText, -1, "TextView", wxDefaultPosition, wxDefaultSize, kViewerStyle);
    viewer->ShowModal();
    delete viewer;
}

void MIDI_Analyzer_MiscFrm::WxButton2Click(wxCommandEvent&) {
    // Same pattern, with the file name passed along with the proprietary data.
    auto* viewer = new HexAndTextViewFrm(this, fileName, propData, -1, "HexAndTextView", wxDefaultPosition,
                                         wxDefaultSize, kViewerStyle);
    viewer->ShowModal();
    delete viewer;
}
