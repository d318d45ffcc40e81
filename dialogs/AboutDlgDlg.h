/*
 * Declares the about dialog. Its fixed control ids are used by the event table and the key
 * bindings, it has public handlers for the close box and the Ok button, and it holds pointers to
 * its child controls.
 */
#pragma once
#include <wx/dialog.h>

class wxButton;
class wxPanel;
class wxStaticText;

// "About Quarvel": the program's version. "Ok" and the close box close it.
class AboutDlgDlg : public wxDialog {
public:
    // ID_OK is the id that both the event table and bindConfirmAndCancelKeys look up.
    enum {
        ID_PANEL = 1001,
        ID_VERSION_CAPTION = 1003,
        ID_OK = 1004,
        ID_VERSION = 1006,
    };

    AboutDlgDlg(wxWindow* parent, int id = wxID_ANY, const wxString& title = "About Quarvel",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~AboutDlgDlg() override;

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    // Set by CreateGUIControls. These are child windows of the dialog, so wx destroys them with it
    // and the dialog never deletes them.
    wxStaticText* WxStaticText4 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxPanel* panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
