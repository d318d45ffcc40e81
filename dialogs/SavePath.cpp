/*
 * Derives an extension from a save dialog's first wildcard filter, adds it to a typed name that
 * lacks one, and asks before replacing an existing file that only the added extension names. The
 * dialog overload of confirmedSavePath passes its path and wildcard on to the string overload,
 * which calls withWildcardExtension, which calls firstWildcardExtension.
 */
#include "dialogs/SavePath.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "platform/MessageSink.h"

namespace quarvel {

wxString firstWildcardExtension(const wxString& wildcard) {
    // "description|pattern[|description|pattern...]": the first pattern, its first "*.ext".
    const wxString pattern = wildcard.AfterFirst('|').BeforeFirst('|').BeforeFirst(';').Trim(false).Trim(true);
    if (!pattern.StartsWith("*.")) return wxString();
    const wxString extension = pattern.Mid(2);
    if (extension.empty() || extension.find_first_of("*?") != wxString::npos) return wxString();
    return extension;
}

wxString withWildcardExtension(const wxString& path, const wxString& wildcard) {
    const wxString extension = firstWildcardExtension(wildcard);
    wxFileName name(path);
    if (extension.empty() || name.GetName().empty() || name.HasExt()) return path;
    name.SetExt(extension);
    return name.GetFullPath();
}

wxString confirmedSavePath(const wxString& typed, const wxString& wildcard) {
    const wxString path = withWildcardExtension(typed, wildcard);
    // An unchanged path is the name the dialog itself already asked about.
    if (path == typed || !wxFileExists(path)) return path;
    const wxString question = wxString::Format("A file named \"%s\" already exists. Do you want to replace it?",
                                               wxFileName(path).GetFullName());
    if (messageSink().show(question, "Warning", wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) != wxID_YES)
        return wxString();
    return path;
}

wxString confirmedSavePath(const wxFileDialog& dialog) {
    return confirmedSavePath(dialog.GetPath(), dialog.GetWildcard());
}

} // namespace quarvel
