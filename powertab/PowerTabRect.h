#pragma once
#include <wx/defs.h>

// A rectangle as the Power Tab model stores it (position and size, like the toolkit's
// rectangle, which belongs to the GUI library). The archive writes it as left, top,
// right, bottom, where right and bottom are the last pixel inside.
class PowerTabRect {
public:
    PowerTabRect() = default;
    PowerTabRect(int xPos, int yPos, int w, int h) : x(xPos), y(yPos), width(w), height(h) {}

    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    void SetX(int value) { x = value; }
    void SetY(int value) { y = value; }
    void SetWidth(int value) { width = value; }
    void SetHeight(int value) { height = value; }
    int GetLeft() const { return x; }
    int GetTop() const { return y; }
    // Computed wide so that extreme values wrap instead of overflowing.
    int GetRight() const { return static_cast<int>(static_cast<long long>(x) + width - 1); }
    int GetBottom() const { return static_cast<int>(static_cast<long long>(y) + height - 1); }

    bool operator==(const PowerTabRect& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    bool operator!=(const PowerTabRect& other) const { return !operator==(other); }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
