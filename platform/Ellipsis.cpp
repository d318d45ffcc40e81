#include "platform/Ellipsis.h"

#include "platform/TextDirection.h"

namespace quarvel {

wxString ellipsis() { return wxString(wxUniChar(0x2026)); }

namespace {
// The first `characters` characters of text, spaces at their end left out, and the ellipsis
// beside the last letter kept. An ellipsis has no direction of its own: at the end of a line
// it takes the line's, which a right-to-left name after "Track: " does not share, and it would
// stand at the far end of the name's run. A mark of the last letter's direction after it
// keeps it in that letter's run, at the cut.
wxString startWithEllipsis(const wxString& text, size_t characters) {
    wxString start = text.Left(characters);
    start.Trim(true);
    const TextDirection cut = lastStrongDirection(start);
    return start + ellipsis() + (cut == firstStrongDirection(start) ? wxString() : directionMark(cut));
}
} // namespace

wxString shortenedToFit(const wxString& text, int room, const TextWidthOf& widthOf) {
    if (widthOf(text) <= room) return text;
    // A longer start never takes less room than a shorter one: the longest that fits is
    // found by halving the range of lengths.
    size_t fits = 0;                  // no character known to fit yet
    size_t tooLong = text.length();   // the whole text is too long
    while (tooLong - fits > 1) {
        const size_t middle = fits + (tooLong - fits) / 2;
        if (widthOf(startWithEllipsis(text, middle)) <= room) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    if (fits > 0) return startWithEllipsis(text, fits);
    return widthOf(ellipsis()) <= room ? ellipsis() : wxString();
}

} // namespace quarvel
