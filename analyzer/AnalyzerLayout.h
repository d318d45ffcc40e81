#pragma once
// Placing the controls of the analyzer's pages and viewers at their designed positions,
// scaled to the system font (DialogLayout), with what GTK adds on top: controls taller
// than designed, group boxes that must grow around them, and value labels that must hold
// their longest text. A page or viewer lists its group boxes with the controls they hold;
// arrange() then grows each box around its controls and moves the boxes below it down.
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "dialogs/DialogLayout.h"

class wxButton;
class wxStaticBox;
class wxStaticText;
class wxWindow;

namespace quarvel::analyzer {

// The font's scale, its height kept so that the analyzer (about 500 designed pixels tall)
// still fits on a screen of 600 pixels.
DialogLayout analyzerScale(const wxWindow* window);

class AnalyzerLayout {
public:
    explicit AnalyzerLayout(const wxWindow* window) : scale_(analyzerScale(window)) {}

    const DialogLayout& scale() const { return scale_; }

    wxStaticBox* box(wxWindow* parent, int id, const wxString& text, int x, int y, int width, int height);
    wxStaticText* caption(wxWindow* parent, int id, const wxString& text, int x, int y, const char* name = "");
    // An empty value label from x to right (designed pixels), at least as wide as widest;
    // a longer text is cut with an ellipsis.
    wxStaticText* value(wxWindow* parent, int id, const char* name, int x, int y, int right,
                        const wxString& widest = wxString());
    wxButton* button(wxWindow* parent, int id, const wxString& text, int x, int y, int width, int height,
                     const char* name);
    // Moves a control to its designed place and size, grown to its best size.
    void place(wxWindow* control, int x, int y, int width, int height) const;

    // A group box and the controls inside it.
    void group(wxStaticBox* box, std::vector<wxWindow*> controls);
    // Controls below the last group (buttons): moved down when a box grew into them.
    void footer(std::vector<wxWindow*> controls) { footer_ = std::move(controls); }
    // Grows the boxes, moves later groups and the footer down; returns the bottom-right
    // corner of what the parent holds plus a margin.
    wxSize arrange();

private:
    struct Group {
        wxStaticBox* box;
        std::vector<wxWindow*> controls;
    };
    DialogLayout scale_;
    std::vector<Group> groups_;
    std::vector<wxWindow*> footer_;
};

// Sets a value label's text; the full text becomes its tool tip when it does not fit.
void setValue(wxStaticText* label, const wxString& text);

} // namespace quarvel::analyzer
