#pragma once
#include <wx/dialog.h>

class wxButton;
class wxPanel;
class wxTextCtrl;

// "General Info": a short description of the program in a read-only text view (a
// multi-line text control, which GTK shows as a rich text view). "Ok" and
// the close box close it.
class GeneralInfoDlg : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_TEXT = 1003,
        ID_OK = 1004,
    };

    GeneralInfoDlg(wxWindow* parent, int id = wxID_ANY, const wxString& title = "General Info",
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxDIALOG_NO_PARENT | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~GeneralInfoDlg() override;

    wxTextCtrl* textView() const { return WxRichTextCtrl1; }

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);

    wxButton* WxButton1 = nullptr;
    wxTextCtrl* WxRichTextCtrl1 = nullptr;
    wxPanel* panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
