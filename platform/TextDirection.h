#pragma once
#include <wx/string.h>

namespace quarvel {

// Which way a text's letters run, as the Unicode bidirectional algorithm classes them:
// digits, spaces, punctuation and emoji have no direction of their own.
enum class TextDirection { None, LeftToRight, RightToLeft };

// The direction of the first letter that has one: a line's base direction as Pango and
// GTK take it.
TextDirection firstStrongDirection(const wxString& text);
// The direction of the last letter that has one.
TextDirection lastStrongDirection(const wxString& text);

// The invisible mark of a direction (U+200E, U+200F), which gives the characters without
// one before it that direction; empty for None.
wxString directionMark(TextDirection direction);

} // namespace quarvel
