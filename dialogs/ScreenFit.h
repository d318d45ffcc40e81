#pragma once

class wxStaticBox;
class wxTopLevelWindow;
class wxWindow;

namespace quarvel {

// Room left for a window manager's title bar and borders when a dialog is fitted to the
// screen's work area.
inline constexpr int kWindowFrameAllowance = 64;

// A dialog whose scaled layout is taller than the room on a small screen takes the
// overflow from one control that can shrink (a list, a text field): it gets shorter, but
// not below minHeight, the controls below it move up, and group boxes that hold it shrink
// with it. Then the dialog is sized and centred again. availableHeight < 0 means the work
// area of the dialog's display less kWindowFrameAllowance.
void fitToScreenHeight(wxTopLevelWindow* dialog, wxWindow* panel, wxWindow* stretchable, int minHeight,
                       int availableHeight = -1);

} // namespace quarvel
