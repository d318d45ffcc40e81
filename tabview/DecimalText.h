#pragma once
#include <wx/string.h>

namespace quarvel {

// A whole number in decimal digits, a minus sign before a negative one: what
// wxString::Format("%lld") gives, without its format parsing and conversions, for the
// fret numbers every layout writes.
wxString decimalText(long long value);

} // namespace quarvel
