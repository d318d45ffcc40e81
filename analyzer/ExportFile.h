#pragma once
// The save dialog and the write of the analyzer viewers' text exports.
#include <functional>
#include <string>

#include <wx/string.h>

class wxWindow;

namespace quarvel::analyzer {

// Asks for a text file ("Text Files (*.txt)|*.txt"); empty when the user cancels.
wxString askExportPath(wxWindow* parent, const wxString& message, bool askBeforeReplacing);

// Who answers askExportPath instead of the toolkit's save dialog (tests: GTK's file dialog
// cannot be given a path from outside). An empty function restores the dialog.
using ExportPathChooser = std::function<wxString(wxWindow* parent, const wxString& message, bool askBeforeReplacing)>;
void setExportPathChooser(ExportPathChooser chooser);

// Writes bytes to path through a temporary file; on failure shows failureText in an error
// box and leaves any older file as it was.
bool exportBytes(const wxString& path, const std::string& bytes, const wxString& failureText);

} // namespace quarvel::analyzer
