/*
 * Free text helpers, each standing alone: field extraction from a separated list, a clamped
 * integer comparison, local date-time formatting and Roman numerals.
 */
#include "powertab/PowerTabTextHelpers.h"

#include <climits>

bool wxExtractSubString(wxString& out, const wchar_t* text, std::uint32_t index, wchar_t separator) {
    if (text == nullptr) return false;
    out.clear();
    const wchar_t* cursor = text;
    // Skips `index` separators. For "a,b,c", index 1 stops behind the first comma and yields "b",
    // and index 3 runs off the end and returns false with `out` cleared. For "a,,c", index 1
    // yields an empty field.
    for (std::uint32_t skipped = 0; skipped < index; ++skipped) {
        while (*cursor != L'\0' && *cursor != separator) ++cursor;
        if (*cursor == L'\0') return false;
        ++cursor; // behind the separator
    }
    const wchar_t* end = cursor;
    while (*end != L'\0' && *end != separator) ++end;
    out.assign(cursor, end - cursor);
    return true;
}

int wxCompareIntegers(int* a, int* b) {
    // The difference, taken wide and clamped, so that far-apart values keep the right sign.
    const long long difference = static_cast<long long>(*a) - *b;
    // With *a = INT_MAX and *b = -1, the wide difference is INT_MAX + 1, which is clamped to
    // INT_MAX instead of wrapping negative.
    if (difference > INT_MAX) return INT_MAX;
    if (difference < INT_MIN) return INT_MIN;
    return static_cast<int>(difference);
}

wxString wxGetLocaleDateTime(const wxDateTime& dateTime) {
    return dateTime.Format(wxS("%c"), wxDateTime::Local);
}

wxString wxGetLocaleShortDateTime(const wxDateTime& dateTime) { return wxGetLocaleDateTime(dateTime); }

wxString wxGetLocaleLongDateTime(const wxDateTime& dateTime) {
    return dateTime.Format(wxS("%A, %d %B %Y %X"), wxDateTime::Local);
}

wxString wxArabicToRoman(int number, bool upperCase) {
    if (number < 1 || number > 5999) return wxString();
    struct Step {
        int value;
        const char* letters;
    };
    // Greedy from the largest value, subtractive pairs included: 1994 becomes m, cm, xc, iv,
    // giving "mcmxciv"; 5999 starts with five m.
    static const Step steps[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                 {90, "xc"},  {50, "l"},   {40, "xl"},  {10, "x"},   {9, "ix"},
                                 {5, "v"},    {4, "iv"},   {1, "i"}};
    wxString text;
    for (const Step& step : steps) {
        while (number >= step.value) {
            text += step.letters;
            number -= step.value;
        }
    }
    if (upperCase) text.MakeUpper();
    return text;
}
