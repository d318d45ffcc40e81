/*
 * Declares the dialog that shows one text read-only and can export it. The text is kept by value.
 * The child-control pointers start null until CreateGUIControls sets them.
 */
#pragma once
#include "analyzer/AnalyzerDialog.h"

class TextRowsView;
class wxButton;
class wxPanel;
class wxStaticBox;

// The analyzer's embedded-text viewer: the file's text event, read-only, with an export to
// a text file (asks before replacing one).
class TextViewFrm : public AnalyzerDialog {
public:
    // Window ids of the child controls; the event table matches the three button ids to their
    // handlers.
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_TEXT = 1003,
        ID_EXPORT = 1004,
        ID_OK = 1005,
        ID_CANCEL = 1006,
    };

    TextViewFrm(wxWindow* parent, wxString text, int id = wxID_ANY, const wxString& title = "TextView",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);

    // Returns a copy of the text given at construction.
    wxString shownText() const { return text; }
    // The view is a child window of the panel, so the window hierarchy owns it, not the caller.
    TextRowsView* textView() const { return WxEdit1; }
    // Writes the stored text to path; the result is the export helper's success flag.
    bool exportTo(const wxString& path) const;

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);

private:
    void CreateGUIControls();

    // The text as passed to the constructor; both the view and exportTo read it.
    wxString text;
    wxPanel* WxPanel1 = nullptr;
    wxStaticBox* WxStaticBox1 = nullptr;
    TextRowsView* WxEdit1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* WxButton3 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
