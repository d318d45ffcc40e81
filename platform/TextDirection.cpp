/*
 * Classifies each character with FriBidi and scans a text from either end for the first letter
 * that has a direction. directionMark maps a direction to its invisible mark.
 */
#include "platform/TextDirection.h"

#include <fribidi.h>

namespace quarvel {

namespace {
TextDirection directionOf(wxUniChar c) {
    const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(c.GetValue()));
    // Only letters count. Digits, spaces and punctuation give None and the scan moves on, so "42
    // abc" reports the direction of a.
    if (!FRIBIDI_IS_LETTER(type)) return TextDirection::None;
    return FRIBIDI_IS_RTL(type) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

template <typename Iterator>
TextDirection firstDirection(Iterator begin, Iterator end) {
    for (Iterator it = begin; it != end; ++it) {
        const TextDirection direction = directionOf(*it);
        if (direction != TextDirection::None) return direction;
    }
    return TextDirection::None;
}
} // namespace

TextDirection firstStrongDirection(const wxString& text) { return firstDirection(text.begin(), text.end()); }

// Reverse iterators run the same scan from the end: a Latin word followed by a Hebrew word and a
// number gives RightToLeft.
TextDirection lastStrongDirection(const wxString& text) { return firstDirection(text.rbegin(), text.rend()); }

wxString directionMark(TextDirection direction) {
    switch (direction) {
    case TextDirection::LeftToRight: return wxString(wxUniChar(0x200E));
    case TextDirection::RightToLeft: return wxString(wxUniChar(0x200F));
    case TextDirection::None: break;
    }
    // None falls through to an empty string.
    return wxString();
}

} // namespace quarvel
