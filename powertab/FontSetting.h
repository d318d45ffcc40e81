#pragma once
// One font of a Power Tab document: face name, point size, weight, italic, underline and
// strike-out flags and colour. Kept as plain data: the model links no GUI library.
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"
#include "powertab/PowerTabColour.h"

// What a toolkit font needs to be built from a font setting (family, style and weight as
// the toolkit names them); strike-out and colour are not part of it.
struct FontDescription {
    enum Family { defaultFamily };
    enum Style { normalStyle, italicStyle };
    enum Weight { lightWeight, normalWeight, boldWeight };

    int pointSize = 0;
    Family family = defaultFamily;
    Style style = normalStyle;
    Weight weight = normalWeight;
    bool underlined = false;
    wxString faceName;
};

class FontSetting : public PowerTabObject {
public:
    static const wchar_t* const DEFAULT_FACENAME;
    static constexpr std::int32_t DEFAULT_POINTSIZE = 8;
    static constexpr std::int32_t DEFAULT_WEIGHT = 400;
    static constexpr bool DEFAULT_ITALIC = false;
    static constexpr bool DEFAULT_UNDERLINE = false;
    static constexpr bool DEFAULT_STRIKEOUT = false;
    static const PowerTabColour DEFAULT_COLOR;
    static constexpr std::int32_t MIN_POINTSIZE = 1;
    static constexpr std::int32_t MAX_POINTSIZE = 72;

    FontSetting();
    FontSetting(const wchar_t* faceName, int pointSize, int weight, bool italic, bool underline, bool strikeOut,
                PowerTabColour color);
    FontSetting(const FontSetting& other) : FontSetting() { *this = other; }
    FontSetting& operator=(const FontSetting& other);
    bool operator==(const FontSetting& other) const;
    bool operator!=(const FontSetting& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new FontSetting(*this); }
    wxString GetMFCClassName() const override { return wxS("CFontItem"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    bool SetFontSetting(const wchar_t* faceName, int pointSize, int weight, bool italic, bool underline,
                        bool strikeOut, PowerTabColour color);
    bool SetFontSettingFromString(const wchar_t* text);

    bool SetFaceName(const wchar_t* faceName);
    wxString GetFaceName() const { return faceName_; }
    static bool IsValidPointSize(int pointSize) { return pointSize >= MIN_POINTSIZE && pointSize <= MAX_POINTSIZE; }
    bool SetPointSize(int pointSize);
    int GetPointSize() const { return pointSize_; }
    static bool IsValidWeight(int weight) { return weight >= 0 && weight <= 900 && weight % 100 == 0; }
    bool SetWeight(int weight);
    int GetWeight() const { return weight_; }
    void SetItalic(bool set = true) { italic_ = set; }
    bool IsItalic() const { return italic_; }
    void SetUnderline(bool set = true) { underline_ = set; }
    bool IsUnderline() const { return underline_; }
    void SetStrikeOut(bool set = true) { strikeOut_ = set; }
    bool IsStrikeOut() const { return strikeOut_; }
    void SetColor(PowerTabColour color) { color_ = color; }
    PowerTabColour GetColor() const { return color_; }

    // Fills in what a toolkit font is made from (the model cannot hand out a toolkit font).
    void GetFont(FontDescription& font) const;

private:
    wxString faceName_;
    std::int32_t pointSize_ = DEFAULT_POINTSIZE;
    std::int32_t weight_ = DEFAULT_WEIGHT;
    bool italic_ = DEFAULT_ITALIC;
    bool underline_ = DEFAULT_UNDERLINE;
    bool strikeOut_ = DEFAULT_STRIKEOUT;
    PowerTabColour color_;
};
