/*
 * Builds a fixed layout of an inner panel holding a group box and a button, with every position
 * and size passed through DialogLayout, then sizes and centres the outer panel; closing it
 * destroys it.
 */
#include "dialogs/Project3Frm.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>

#include "dialogs/DialogLayout.h"

wxBEGIN_EVENT_TABLE(Project3Frm, wxPanel)
    EVT_CLOSE(Project3Frm::OnClose)
wxEND_EVENT_TABLE()

Project3Frm::Project3Frm(wxNotebook* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxSUNKEN_BORDER | wxWANTS_CHARS, "panel") {
    CreateGUIControls();
}

Project3Frm::~Project3Frm() = default;

void Project3Frm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    WxPanel1 = new wxPanel(this, ID_INNER_PANEL, layout.pos(0, 2), layout.size(250, 294));
    WxStaticBox1 = new wxStaticBox(WxPanel1, ID_GROUP, "WxStaticBox1", layout.pos(21, 21), layout.size(194, 253));
    WxButton1 = new wxButton(WxPanel1, ID_BUTTON, "WxButton1", layout.pos(66, 72), layout.size(86, 101));
    // The outer size goes through the same layout call as the children's sizes, so it matches them
    // at any scale.
    SetSize(8, 8, layout.size(270, 334).x, layout.size(270, 334).y);
    Centre();
}

void Project3Frm::OnClose(wxCloseEvent&) { Destroy(); }
