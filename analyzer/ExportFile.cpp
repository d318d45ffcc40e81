#include "analyzer/ExportFile.h"

#include <wx/filedlg.h>

#include "analyzer/format/AnalyzerRuns.h"
#include "music/MessageBoxes.h"

namespace quarvel::analyzer {

namespace {
ExportPathChooser& chooser() {
    static ExportPathChooser installed;
    return installed;
}
} // namespace

void setExportPathChooser(ExportPathChooser replacement) { chooser() = std::move(replacement); }

wxString askExportPath(wxWindow* parent, const wxString& message, bool askBeforeReplacing) {
    if (chooser()) return chooser()(parent, message, askBeforeReplacing);
    wxFileDialog dialog(parent, message, wxString(), wxString(), "Text Files (*.txt)|*.txt",
                        wxFD_SAVE | (askBeforeReplacing ? wxFD_OVERWRITE_PROMPT : 0));
    if (dialog.ShowModal() != wxID_OK) return wxString();
    return dialog.GetPath();
}

bool exportBytes(const wxString& path, const std::string& bytes, const wxString& failureText) {
    if (writeExport(path, bytes)) return true;
    errorMessage(failureText);
    return false;
}

} // namespace quarvel::analyzer
