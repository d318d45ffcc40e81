#pragma once
#include <wx/bitmap.h>
#include <wx/icon.h>

// The compiled-in pictures of the main window: menu items, tool buttons, window icon.
namespace quarvel {

// The picture of a menu command, by its id; a null bitmap when the item has none.
// A tool button shows the picture of the menu command it runs.
wxBitmap menuImage(int commandId);

// The 32 x 32 window icon.
wxIcon frameIcon();

} // namespace quarvel
