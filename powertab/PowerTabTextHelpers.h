#pragma once
// Free text functions of the Power Tab model: separated-field extraction, an integer
// comparison for sorting, date-time texts and Roman numerals.
#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

// Copies field `index` of a `separator`-separated list into `out`. False (and `out`
// empty) when the text has fewer fields; false with `out` untouched for a null text.
bool wxExtractSubString(wxString& out, const wchar_t* text, std::uint32_t index, wchar_t separator);

// *a - *b (clamped to the int range, so the sign is always right), for sorting ascending.
int wxCompareIntegers(int* a, int* b);

// The date-time in the local time zone, in the C library's default form ("%c").
wxString wxGetLocaleDateTime(const wxDateTime& dateTime);
wxString wxGetLocaleShortDateTime(const wxDateTime& dateTime);
// The date-time in the local time zone, in a long form (weekday, day, month name, year, time).
wxString wxGetLocaleLongDateTime(const wxDateTime& dateTime);

// Roman numeral of 1..5999 ("" outside), lower case unless upperCase.
wxString wxArabicToRoman(int number, bool upperCase);
