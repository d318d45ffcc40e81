/*
 * Implements the copy, the stream round trip and the flag and frame helpers of a floating text.
 * Serialization writes the text, the rectangle, the flag byte and then the font setting, and
 * deserialization reads them back in that same order. Each step checks the stream and returns
 * false at the first failure. After a failed read, fields read before the failure hold new values
 * and the later ones keep their old values.
 */
#include "powertab/FloatingText.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wchar_t* const FloatingText::DEFAULT_TEXT = L"Text";
const PowerTabRect FloatingText::DEFAULT_RECT = PowerTabRect(0, 0, 0, 0);

FloatingText::FloatingText() : text_(DEFAULT_TEXT), rect_(0, 0, 0, 0) {}

// A null text pointer becomes an empty string rather than DEFAULT_TEXT.
FloatingText::FloatingText(const wchar_t* text, const PowerTabRect& rect, std::uint8_t flags,
                           const FontSetting& fontSetting)
    : text_(text != nullptr ? text : L""), rect_(rect), flags_(flags), fontSetting_(fontSetting) {}

FloatingText& FloatingText::operator=(const FloatingText& other) {
    // The self-assignment guard matters because the copy constructor runs the default constructor
    // and then this operator.
    if (this != &other) {
        text_ = other.text_;
        rect_ = other.rect_;
        flags_ = other.flags_;
        fontSetting_ = other.fontSetting_;
    }
    return *this;
}

// The order here must stay the same as in DoDeserialize, or files written by this code will not
// read back.
bool FloatingText::DoSerialize(PowerTabOutputStream& stream) {
    stream.WriteMFCString(text_);
    if (!stream.CheckState()) return false;
    stream.WriteMFCRect(rect_);
    if (!stream.CheckState()) return false;
    stream << flags_;
    if (!stream.CheckState()) return false;
    if (!fontSetting_.Serialize(stream)) return false;
    return stream.CheckState();
}

bool FloatingText::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    stream.ReadMFCString(text_);
    if (!stream.CheckState()) return false;
    stream.ReadMFCRect(rect_);
    if (!stream.CheckState()) return false;
    stream >> flags_;
    if (!stream.CheckState()) return false;
    // The file version is passed on unchanged, so the font setting decides for itself what that
    // version means.
    if (!fontSetting_.Deserialize(stream, version)) return false;
    return stream.CheckState();
}

// Any alignment bit in flag clears all three alignment bits first, so one alignment replaces
// another. For example, flags 0x09 (left with border) set with alignRight give 0x0C, and the
// border bit is kept.
void FloatingText::SetFlag(std::uint8_t flag) {
    if (flag & alignmentMask) flags_ = static_cast<std::uint8_t>(flags_ & ~alignmentMask);
    flags_ |= flag;
}

// Example: a rectangle at (10, 20), 100 wide and 30 high, gives (8, 19), 103 wide and 32 high.
PowerTabRect FloatingText::GetBorderRect() const {
    // Computed wide: a rectangle read from a file can sit at the ends of the int range,
    // where the margins would overflow; like the rectangle's own edges, the result wraps.
    const long long left = static_cast<long long>(rect_.GetX()) - 2;
    const long long top = static_cast<long long>(rect_.GetY()) - 1;
    const long long width = static_cast<long long>(rect_.GetWidth()) + 3;
    const long long height = static_cast<long long>(rect_.GetHeight()) + 2;
    return PowerTabRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                        static_cast<int>(height));
}
