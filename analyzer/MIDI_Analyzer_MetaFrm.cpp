/*
 * Builds and fills the analyzer's meta page. CreateGUIControls runs from the constructor: an
 * AnalyzerLayout places a "Header" box holding format and time division, and a "Meta-information"
 * box holding seven count rows, and arrange then reports the size they need. populateGUI later
 * turns a MIDIFile into one MetaLabels set and writes each string into its label, so it relies on
 * the labels the constructor made.
 */
#include "analyzer/MIDI_Analyzer_MetaFrm.h"

#include <algorithm>
#include <vector>

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "analyzer/AnalyzerLayout.h"
#include "analyzer/format/AnalyzerLabels.h"
#include "music/MIDIFile.h"

using quarvel::analyzer::setValue;

MIDI_Analyzer_MetaFrm::MIDI_Analyzer_MetaFrm(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxPanel(parent, id, pos, size, style) {
    CreateGUIControls();
}

void MIDI_Analyzer_MetaFrm::CreateGUIControls() {
    quarvel::analyzer::AnalyzerLayout layout(this);
    WxPanel1 = new wxPanel(this, ID_PANEL, layout.scale().pos(-1, 0), layout.scale().size(324, 330),
                           wxNO_BORDER | wxTAB_TRAVERSAL);
    wxPanel* p = WxPanel1;
    // The longest text a 32-bit int prints, eleven characters; it is the sample text for every
    // count label, so any count fits.
    const wxString widestCount = "-2147483648";
    auto* headerBox = layout.box(p, ID_HEADER_BOX, "Header", 10, 12, 301, 78);
    auto* c1 = layout.caption(p, ID_FORMAT_CAPTION, "MIDI format:", 22, 35);
    formatLabel = layout.value(p, ID_FORMAT, "formatLabel", 130, 35, 298, "2 - Multitrack, asynchronous MIDI file");
    auto* c2 = layout.caption(p, ID_DIVISION_CAPTION, "Time division:", 22, 59);
    timedivisionLabel = layout.value(p, ID_DIVISION, "timedivisionLabel", 130, 59, 298, "-32768");
    auto* metaBox = layout.box(p, ID_META_BOX, "Meta-information", 9, 97, 301, 202);
    // One caption and value pair of the meta box; label points at the member that receives the
    // value label once it is created.
    struct Row {
        int captionId;
        const char* caption;
        int valueId;
        const char* name;
        int y;
        wxStaticText** label;
    };
    const Row rows[] = {
        {ID_TEMPO_CAPTION, "Tempo changes:", ID_TEMPO, "tempochangesLabel", 122, &tempochangesLabel},
        {ID_TIMESIG_CAPTION, "Time sig. changes:", ID_TIMESIG, "timesigchangesLabel", 146, &timesigchangesLabel},
        {ID_KEYSIG_CAPTION, "Key sig. changes:", ID_KEYSIG, "keysigchangesLabel", 171, &keysigchangesLabel},
        {ID_CHANNEL_CAPTION, "Channel changes:", ID_CHANNEL, "channelchangesLabel", 195, &channelchangesLabel},
        {ID_PORT_CAPTION, "Port changes:", ID_PORT, "portchangesLabel", 219, &portchangesLabel},
        {ID_MARKERS_CAPTION, "Markers:", ID_MARKERS, "markersLabel", 244, &markersLabel},
        {ID_CUEPOINTS_CAPTION, "Cue points:", ID_CUEPOINTS, "cuepointsLabel", 268, &cuepointsLabel},
    };
    std::vector<wxWindow*> metaControls;
    // Each row adds its caption and then its value to metaControls, so the box groups them in the
    // table's top-to-bottom order.
    for (const Row& row : rows) {
        metaControls.push_back(layout.caption(p, row.captionId, row.caption, 22, row.y));
        *row.label = layout.value(p, row.valueId, row.name, 130, row.y, 298, widestCount);
        metaControls.push_back(*row.label);
    }
    layout.group(headerBox, {c1, formatLabel, c2, timedivisionLabel});
    layout.group(metaBox, metaControls);
    needed = layout.arrange();
    // The panel only grows. A panel of 324 by 330 with needed at 300 by 400 becomes 324 by 400.
    WxPanel1->SetSize(wxSize(std::max(needed.x, WxPanel1->GetSize().x), std::max(needed.y, WxPanel1->GetSize().y)));
}

void MIDI_Analyzer_MetaFrm::populateGUI(MIDIFile* file) {
    // file must not be null, since it is dereferenced here; all nine strings come from this one
    // call.
    const quarvel::analyzer::MetaLabels labels = quarvel::analyzer::metaLabels(*file);
    setValue(formatLabel, labels.format);
    setValue(timedivisionLabel, labels.timeDivision);
    setValue(tempochangesLabel, labels.tempoChanges);
    setValue(timesigchangesLabel, labels.timeSignatureChanges);
    setValue(keysigchangesLabel, labels.keySignatureChanges);
    setValue(channelchangesLabel, labels.channelChanges);
    setValue(portchangesLabel, labels.portChanges);
    setValue(markersLabel, labels.markers);
    setValue(cuepointsLabel, labels.cuePoints);
}
