/*
 * Declares the proprietary-data viewer and its fixed control ids, which the event table routes to
 * the three button handlers. The accessors let callers reach both views, and exportTo writes a
 * file without the save dialog.
 */
#pragma once
#include "analyzer/AnalyzerDialog.h"

class TextRowsView;
class wxButton;
class wxPanel;
class wxStaticBox;

// The analyzer's proprietary-data viewer: the sequencer-specific data as hexadecimal
// bytes (of its UTF-8 form) beside the data as text, with an export of both forms.
class HexAndTextViewFrm : public AnalyzerDialog {
public:
    // Ids used by the event table and by bindKeys' presses; closing codes come from finish, not
    // from these numbers.
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_HEX = 1005,
        ID_TEXT = 1006,
        ID_EXPORT = 1007,
        ID_OK = 1008,
        ID_CANCEL = 1009,
    };

    HexAndTextViewFrm(wxWindow* parent, wxString fileName, wxString data, int id = wxID_ANY,
                      const wxString& title = "HexAndTextView", const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);

    TextRowsView* hexView() const { return HexBox; }
    TextRowsView* textView() const { return TextBox; }
    bool exportTo(const wxString& path) const;

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);

private:
    void CreateGUIControls();

    // The name and the raw data are kept, because every export rebuilds its report from them.
    wxString fileName;
    wxString data;
    wxPanel* WxPanel1 = nullptr;
    wxStaticBox* WxStaticBox1 = nullptr;
    TextRowsView* HexBox = nullptr;
    TextRowsView* TextBox = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* WxButton3 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
