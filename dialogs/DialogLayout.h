#pragma once
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace quarvel {

// Places a dialog's controls at their designed pixel positions, scaled by how much larger
// the system font is than the font the dialogs were designed with (about 6 x 13 pixels),
// never scaled down, and never smaller than what a control needs to show its text.
//
// Typical use in a dialog's CreateGUIControls():
//   quarvel::DialogLayout layout(this);
//   auto* box = new wxCheckBox(panel, 1002, "Text", layout.pos(16, 32), layout.size(137, 25));
//   layout.place(box, 16, 32, 137, 25);   // grows it to its best size where needed
//   ...
//   layout.fit(this, panel, 505, 233);     // client size, panel size, centring
class DialogLayout {
public:
    static constexpr double kDesignCharWidth = 6.0;
    static constexpr double kDesignCharHeight = 13.0;
    static constexpr int kMargin = 8;

    // Measures the font of window (the dialog).
    explicit DialogLayout(const wxWindow* window);
    DialogLayout(double factorX, double factorY);

    double factorX() const { return fx_; }
    double factorY() const { return fy_; }

    wxPoint pos(int x, int y) const;
    // -1 (the toolkit's default) stays -1.
    wxSize size(int width, int height) const;

    // Moves control to the scaled design position and gives it the scaled design size,
    // grown to its best size where that is larger. A width or height of -1 means the
    // best size.
    void place(wxWindow* control, int x, int y, int width = -1, int height = -1) const;

    // Moves shown controls that overlap apart (hidden ones stay where they are), sizes the
    // dialog's client area to the larger of the scaled design client size and the bounding
    // box of the panel's children plus a margin, stretches the panel over the client area
    // and centres the dialog on the screen.
    void fit(wxTopLevelWindow* dialog, wxWindow* panel, int designClientWidth, int designClientHeight) const;

private:
    double fx_;
    double fy_;
};

} // namespace quarvel
