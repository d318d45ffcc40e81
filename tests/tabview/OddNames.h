#pragma once
// Names as MIDI files hold them: with line breaks, a tab and a vertical tab (the title and
// track names of a small file), long names in Chinese, Arabic and Hebrew with emoji, and a
// track name of 400 lines. Each with the one line it is shown as, and which way it reads.
#include <vector>

#include <wx/string.h>

namespace quarvel::test {

struct OddName {
    const char* what;
    wxString name;     // as stored
    wxString oneLine;  // as shown, before any shortening
    bool rightToLeft;
    bool emoji = false;  // drawn as pictures, which a PDF's text layer does not hold
};

inline std::vector<OddName> oddNames() {
    wxString verses, versesShown;
    for (int line = 0; line < 400; ++line) {
        verses += (line > 0 ? "\n" : "") + wxString("Verse line");
        versesShown += (line > 0 ? " " : "") + wxString("Verse line");
    }
    const wxString chinese = wxString::FromUTF8("电吉他电吉他电吉他电吉他电吉他电吉他电吉他电吉他电吉他电吉他电吉他电吉他");
    const wxString arabic =
        wxString::FromUTF8("مرحبا بالعالم الجميل هذا اسم طويل جدا للمسار الثاني من الملف الموسيقي للاختبار");
    const wxString hebrew =
        wxString::FromUTF8("גיטרה חשמלית ארוכה מאוד 🎸🎶 עם אימוג׳י ועוד מילים רבות כדי לחרוג מהשוליים");
    return {
        {"title with a line feed", "Morning\nSong", "Morning Song", false},
        {"line feeds", "Lead\nGuitar\nPart", "Lead Guitar Part", false},
        {"CR LF", "Rhythm\r\nGuitar", "Rhythm Guitar", false},
        {"line and paragraph separators", wxString::FromUTF8("Bass\u2028Line\u2029Two"), "Bass Line Two", false},
        {"tab and vertical tab", "Slide\tGuitar\vOne", "Slide Guitar One", false},
        {"long Chinese", chinese, chinese, false},
        {"long Arabic", arabic, arabic, true},
        {"long Hebrew with emoji", hebrew, hebrew, true, true},
        {"400 lines", verses, versesShown, false},
    };
}

} // namespace quarvel::test
