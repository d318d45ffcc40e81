#pragma once
#include <wx/string.h>

class wxFileDialog;

namespace quarvel {

// The extension of a wildcard's first filter ("tab" with "QVL files (*.qvl)|*.qvl" gives
// "qvl", "JPEG files (*.jpeg, *.jpg)|*.jpeg;*.jpg" gives "jpeg"); empty when it has none.
wxString firstWildcardExtension(const wxString& wildcard);

// GTK's file chooser keeps a typed name as it stands, so "song" would be written without
// the extension that the program's own open dialogs look for. A name without an extension
// gets the wildcard's; a name that has one keeps it.
wxString withWildcardExtension(const wxString& path, const wxString& wildcard);

// The path to write for a name confirmed in a save dialog, with the extension added as
// above. The dialog asked about replacing the name as typed only: when the added extension
// names a file that exists, the user is asked here, and "No" gives an empty path.
wxString confirmedSavePath(const wxString& typed, const wxString& wildcard);
wxString confirmedSavePath(const wxFileDialog& dialog);

} // namespace quarvel
