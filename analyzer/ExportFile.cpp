/*
 * Picks the path for a text export, through an installed chooser or the toolkit's save dialog. It
 * writes the bytes while a busy notice shows and reports a failed write in an error box.
 */
#include "analyzer/ExportFile.h"

#include <wx/filedlg.h>

#include "analyzer/format/AnalyzerRuns.h"
#include "dialogs/SavePath.h"
#include "music/MessageBoxes.h"
#include "platform/BusyJob.h"

namespace quarvel::analyzer {

namespace {
ExportPathChooser& chooser() {
    // A function-local static, built on first use and empty until setExportPathChooser installs a
    // function.
    static ExportPathChooser installed;
    return installed;
}
} // namespace

void setExportPathChooser(ExportPathChooser replacement) { chooser() = std::move(replacement); }

wxString askExportPath(wxWindow* parent, const wxString& message, bool askBeforeReplacing) {
    // An installed chooser replaces the dialog completely, including the replace prompt that
    // askBeforeReplacing would ask for.
    if (chooser()) return chooser()(parent, message, askBeforeReplacing);
    const wxString wildcard = "Text Files (*.txt)|*.txt";
    wxFileDialog dialog(parent, message, wxString(), wxString(), wildcard,
                        wxFD_SAVE | (askBeforeReplacing ? wxFD_OVERWRITE_PROMPT : 0));
    if (dialog.ShowModal() != wxID_OK) return wxString();
    // A name typed without an extension gets ".txt", as the file type says.
    return askBeforeReplacing ? confirmedSavePath(dialog) : withWildcardExtension(dialog.GetPath(), wildcard);
}

bool exportBytes(const wxString& path, const std::string& bytes, const wxString& failureText) {
    // The busy notice lasts through the write and the error box, ending when the function returns.
    const BusyJob busy(nullptr, "Saving text file, please wait...");
    if (writeExport(path, bytes)) return true;
    errorMessage(failureText);
    return false;
}

} // namespace quarvel::analyzer
