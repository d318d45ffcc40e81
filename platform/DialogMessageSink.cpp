#include "platform/DialogMessageSink.h"

#include <wx/msgdlg.h>

namespace quarvel {

int DialogMessageSink::show(const wxString& text, const wxString& caption, long style) {
    wxMessageDialog dialog(nullptr, text, caption, style);
    const int result = dialog.ShowModal();
    // GTK reports the close box of an OK/Cancel box as wxID_CANCEL already; map any other
    // non-answer the same way.
    if ((style & wxCANCEL) && result != wxID_OK) return wxID_CANCEL;
    return result;
}

} // namespace quarvel
