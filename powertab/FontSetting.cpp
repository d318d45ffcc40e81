/*
 * Implements a font setting's copy, equality, stream round trip and validated setters, plus
 * parsing from a comma-separated string and filling a toolkit font description. On the stream, the
 * face name comes first, then point size and weight as 32-bit integers, then three flag bytes,
 * then a Win32 colour reference. Deserialization reads the numbers into locals and assigns them
 * only after the stream check passes. So a failed numeric read leaves those fields unchanged,
 * although the face name has already been replaced.
 */
#include "platform/LeadingInt.h"
#include "powertab/FontSetting.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "powertab/PowerTabTextHelpers.h"

const wchar_t* const FontSetting::DEFAULT_FACENAME = L"Times New Roman";
const PowerTabColour FontSetting::DEFAULT_COLOR = PowerTabColour(0, 0, 0);

FontSetting::FontSetting() : faceName_(DEFAULT_FACENAME), color_(0, 0, 0) {}

FontSetting::FontSetting(const wchar_t* faceName, int pointSize, int weight, bool italic, bool underline,
                         bool strikeOut, PowerTabColour color)
    : faceName_(faceName != nullptr ? faceName : L""), pointSize_(pointSize), weight_(weight), italic_(italic),
      underline_(underline), strikeOut_(strikeOut), color_(color) {}

FontSetting& FontSetting::operator=(const FontSetting& other) {
    if (this != &other) {
        faceName_ = other.faceName_;
        pointSize_ = other.pointSize_;
        weight_ = other.weight_;
        italic_ = other.italic_;
        underline_ = other.underline_;
        strikeOut_ = other.strikeOut_;
        color_ = other.color_;
    }
    return *this;
}

bool FontSetting::operator==(const FontSetting& other) const {
    return faceName_ == other.faceName_ && pointSize_ == other.pointSize_ && weight_ == other.weight_ &&
           italic_ == other.italic_ && underline_ == other.underline_ && strikeOut_ == other.strikeOut_ &&
           color_ == other.color_;
}

bool FontSetting::DoSerialize(PowerTabOutputStream& stream) {
    stream.WriteMFCString(faceName_);
    if (!stream.CheckState()) return false;
    // Each boolean goes out as a 0 or 1 byte.
    stream << pointSize_ << weight_ << static_cast<std::uint8_t>(italic_ ? 1 : 0)
           << static_cast<std::uint8_t>(underline_ ? 1 : 0) << static_cast<std::uint8_t>(strikeOut_ ? 1 : 0);
    if (!stream.CheckState()) return false;
    stream.WriteWin32ColorRef(color_);
    return stream.CheckState();
}

// The version is unused because this layout has a single form.
bool FontSetting::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream.ReadMFCString(faceName_);
    if (!stream.CheckState()) return false;
    std::int32_t pointSize = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    stream >> pointSize >> weight >> italic >> underline >> strikeOut;
    if (!stream.CheckState()) return false;
    pointSize_ = pointSize;
    weight_ = weight;
    // Any nonzero byte reads as true, so a file byte of 2 round-trips as 1.
    italic_ = italic != 0;
    underline_ = underline != 0;
    strikeOut_ = strikeOut != 0;
    stream.ReadWin32ColorRef(color_);
    return stream.CheckState();
}

// The three validated fields are checked in order, and the call stops at the first invalid one
// without rolling back. For example, point size 100 returns false after the face name has already
// changed, leaving the weight and flags as they were.
bool FontSetting::SetFontSetting(const wchar_t* faceName, int pointSize, int weight, bool italic, bool underline,
                                 bool strikeOut, PowerTabColour color) {
    if (!SetFaceName(faceName)) return false;
    if (!SetPointSize(pointSize)) return false;
    if (!SetWeight(weight)) return false;
    SetItalic(italic);
    SetUnderline(underline);
    SetStrikeOut(strikeOut);
    SetColor(color);
    return true;
}

// Reads up to seven comma-separated fields, each trimmed: face, point size, weight, italic,
// underline, strike-out and colour. Missing fields are empty. Apart from a null pointer it always
// returns true, and it substitutes defaults instead of rejecting bad values.
bool FontSetting::SetFontSettingFromString(const wchar_t* text) {
    if (text == nullptr) return false;

    wxString fields[7];
    for (std::uint32_t i = 0; i < 7; ++i) {
        wxExtractSubString(fields[i], text, i, L',');
        fields[i].Trim(true).Trim(false);
    }

    faceName_ = fields[0].empty() ? wxString(DEFAULT_FACENAME) : fields[0];

    const int pointSize = quarvel::parseLeadingInt(fields[1]);
    // Only zero falls back to the default of 8. Other values skip the range check that
    // SetPointSize applies, so 100 is kept.
    pointSize_ = pointSize == 0 ? DEFAULT_POINTSIZE : pointSize;

    const int weight = quarvel::parseLeadingInt(fields[2]);
    // A multiple of 100 is kept even outside 0 to 900, so 1000 stays. Anything else becomes 400,
    // for example 650.
    weight_ = weight % 100 == 0 ? weight : DEFAULT_WEIGHT;

    // Only a single "T" in either case counts, so "True" reads as false.
    italic_ = fields[3].IsSameAs(wxS("T"), false);
    underline_ = fields[4].IsSameAs(wxS("T"), false);
    strikeOut_ = fields[5].IsSameAs(wxS("T"), false);

    // Laid out as a COLORREF with the low byte first. For example, 255 gives a first component of
    // 255 and the other two 0, while 0xFF0000 sets only the third.
    const unsigned int colorRef = static_cast<unsigned int>(quarvel::parseLeadingInt(fields[6]));
    color_ = PowerTabColour(static_cast<std::uint8_t>(colorRef & 0xFF), static_cast<std::uint8_t>((colorRef >> 8) & 0xFF),
                           static_cast<std::uint8_t>((colorRef >> 16) & 0xFF));
    return true;
}

bool FontSetting::SetFaceName(const wchar_t* faceName) {
    if (faceName == nullptr) return false;
    faceName_ = faceName;
    return true;
}

bool FontSetting::SetPointSize(int pointSize) {
    if (!IsValidPointSize(pointSize)) return false;
    pointSize_ = pointSize;
    return true;
}

bool FontSetting::SetWeight(int weight) {
    if (!IsValidWeight(weight)) return false;
    weight_ = weight;
    return true;
}

void FontSetting::GetFont(FontDescription& font) const {
    font.pointSize = pointSize_;
    font.family = FontDescription::defaultFamily;
    font.style = italic_ ? FontDescription::italicStyle : FontDescription::normalStyle;
    // Weights up to 300 map to light and weights from 700 up map to bold; 400 through 600 map to
    // normal. Strike-out and colour are not carried over.
    if (weight_ <= 300)
        font.weight = FontDescription::lightWeight;
    else if (weight_ >= 700)
        font.weight = FontDescription::boldWeight;
    else
        font.weight = FontDescription::normalWeight;
    font.underlined = underline_;
    font.faceName = faceName_;
}
