#pragma once
#include <initializer_list>

class wxStaticBox;
class wxWindow;

namespace quarvel {

class DialogLayout;

// Grows a group box (never shrinks it) so that it encloses the given controls with a
// scaled margin of designMargin pixels on the right and below, however much larger than
// designed a large font made them.
void encloseInGroupBox(wxStaticBox* box, std::initializer_list<const wxWindow*> controls,
                       const DialogLayout& layout, int designMargin = 12);

} // namespace quarvel
