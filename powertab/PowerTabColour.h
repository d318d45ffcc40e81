#pragma once
#include <wx/defs.h>

// A colour as the Power Tab model stores it: red, green, blue and alpha, one byte each.
// The model links wxBase only, so it keeps its own small colour type instead of the
// toolkit's GUI colour; the archive writes it as a Win32 COLORREF (alpha not written).
class PowerTabColour {
public:
    PowerTabColour() = default;
    PowerTabColour(wxUint8 red, wxUint8 green, wxUint8 blue, wxUint8 alpha = 255)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    void Set(wxUint8 red, wxUint8 green, wxUint8 blue, wxUint8 alpha = 255) {
        red_ = red;
        green_ = green;
        blue_ = blue;
        alpha_ = alpha;
    }
    wxUint8 Red() const { return red_; }
    wxUint8 Green() const { return green_; }
    wxUint8 Blue() const { return blue_; }
    wxUint8 Alpha() const { return alpha_; }

    // The COLORREF form: red | green << 8 | blue << 16, top byte 0.
    wxUint32 GetRGB() const {
        return static_cast<wxUint32>(red_) | (static_cast<wxUint32>(green_) << 8) | (static_cast<wxUint32>(blue_) << 16);
    }

    bool operator==(const PowerTabColour& other) const {
        return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ && alpha_ == other.alpha_;
    }
    bool operator!=(const PowerTabColour& other) const { return !operator==(other); }

private:
    // Opaque black, as a default-made colour reads from the archive.
    wxUint8 red_ = 0;
    wxUint8 green_ = 0;
    wxUint8 blue_ = 0;
    wxUint8 alpha_ = 255;
};
