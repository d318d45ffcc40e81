#pragma once
#include <wx/panel.h>

class wxButton;
class wxNotebook;
class wxStaticBox;

// A panel with a group box and a button, meant as a notebook page. Nothing in the program
// creates it; closing it destroys it.
class Project3Frm : public wxPanel {
public:
    enum {
        ID_INNER_PANEL = 1001,
        ID_GROUP = 1002,
        ID_BUTTON = 1003,
    };

    Project3Frm(wxNotebook* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~Project3Frm() override;

    void OnClose(wxCloseEvent& event);

private:
    void CreateGUIControls();

    wxButton* WxButton1 = nullptr;
    wxStaticBox* WxStaticBox1 = nullptr;
    wxPanel* WxPanel1 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
