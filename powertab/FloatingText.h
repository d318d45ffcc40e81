/*
 * A floating text's whole state is its text, its rectangle, one flag byte and a font setting.
 * Equality, copying and the file round trip each cover these four, in that order on the stream.
 * Alignment takes three bits under alignmentMask and goes through SetFlag, so a new alignment
 * replaces the old one. The border bit stands apart and is set and cleared on its own.
 */
#pragma once
// A free text placed in a rectangle on the page, with alignment and other flags and its
// own font setting.
#include <cstdint>

#include <wx/string.h>

#include "powertab/FontSetting.h"
#include "powertab/PowerTabObject.h"
#include "powertab/PowerTabRect.h"

class FloatingText : public PowerTabObject {
public:
    enum Flags : std::uint8_t {
        // alignmentMask is the union of the three alignment bits. border is outside it, so
        // alignment changes never touch it.
        alignLeft = 0x01, alignCenter = 0x02, alignRight = 0x04, alignmentMask = 0x07, border = 0x08
    };

    static const wchar_t* const DEFAULT_TEXT;
    static constexpr std::uint8_t DEFAULT_ALIGNMENT = alignLeft;
    // By default the text is left-aligned and has no border.
    static constexpr std::uint8_t DEFAULT_FLAGS = DEFAULT_ALIGNMENT;
    static const PowerTabRect DEFAULT_RECT;

    FloatingText();
    FloatingText(const wchar_t* text, const PowerTabRect& rect, std::uint8_t flags, const FontSetting& fontSetting);
    FloatingText(const FloatingText& other) : FloatingText() { *this = other; }
    FloatingText& operator=(const FloatingText& other);
    bool operator==(const FloatingText& other) const {
        return text_ == other.text_ && rect_ == other.rect_ && flags_ == other.flags_ &&
               fontSetting_ == other.fontSetting_;
    }
    bool operator!=(const FloatingText& other) const { return !operator==(other); }

    // The caller owns the returned heap copy.
    PowerTabObject* CloneObject() const override { return new FloatingText(*this); }
    wxString GetMFCClassName() const override { return wxS("CFloatingText"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    void SetText(const wxString& text) { text_ = text; }
    wxString GetText() const { return text_; }
    void SetRect(const PowerTabRect& rect) { rect_ = rect; }
    PowerTabRect GetRect() const { return rect_; }
    void SetFlag(std::uint8_t flag);
    // Clears exactly the given bits, with no alignment grouping, so clearing the current alignment
    // can leave none set.
    void ClearFlag(std::uint8_t flag) { flags_ = static_cast<std::uint8_t>(flags_ & ~flag); }
    // Every bit of flag must be set, and a zero flag reads as false. IsFlagSet(alignmentMask) is
    // true only when all three alignment bits are set, not when any one is.
    bool IsFlagSet(std::uint8_t flag) const { return flag != 0 && (flags_ & flag) == flag; }
    std::uint8_t GetFlags() const { return flags_; }
    void SetFontSetting(const FontSetting& fontSetting) { fontSetting_ = fontSetting; }
    const FontSetting& GetFontSettingConstRef() const { return fontSetting_; }

    // The frame around the text: two units of margin on the left, one on the other sides.
    PowerTabRect GetBorderRect() const;

private:
    wxString text_;
    PowerTabRect rect_;
    std::uint8_t flags_ = DEFAULT_FLAGS;
    FontSetting fontSetting_;
};

// The score's owning list of FloatingText objects.
class FloatingTextArray : public PowerTabObjectArray<FloatingText> {};
