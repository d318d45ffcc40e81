#include "platform/OneLine.h"

#include <algorithm>

namespace quarvel {

namespace {
// C0 and C1 controls (tab and every line break among them), the line and the paragraph separator.
bool breaksTheLine(wxUniChar c) {
    const wxUint32 code = c.GetValue();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}
} // namespace

wxString oneLine(const wxString& text) {
    if (std::none_of(text.begin(), text.end(), breaksTheLine)) return text;
    wxString line;
    line.reserve(text.length());
    bool inRun = false;
    for (const wxUniChar c : text) {
        const bool breaks = breaksTheLine(c);
        if (!breaks) {
            line += c;
        } else if (!inRun) {
            line += ' ';
        }
        inRun = breaks;
    }
    return line;
}

} // namespace quarvel
