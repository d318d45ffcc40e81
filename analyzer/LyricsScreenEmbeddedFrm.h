#pragma once
#include "analyzer/AnalyzerDialog.h"

class TextRowsView;
class wxButton;
class wxPanel;
class wxStaticBox;

// The analyzer's lyrics viewer: the file's lyrics, one lyric event a line, read-only, with
// an export to a text file (replaced without asking).
class LyricsScreenEmbeddedFrm : public AnalyzerDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1003,
        ID_EXPORT = 1005,
        ID_OK = 1004,
        ID_TEXT = 1006,
        ID_CANCEL = 1009,
    };

    LyricsScreenEmbeddedFrm(wxWindow* parent, wxString lyrics, int id = wxID_ANY,
                            const wxString& title = "LyricsScreen", const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize,
                            long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);

    // What the text box shows: the lyrics, or "No lyrics for current track".
    wxString shownText() const { return shown; }
    TextRowsView* textView() const { return WxEdit1; }
    // Writes the shown text to path as a text file; false (after an error box) when it
    // could not be written.
    bool exportTo(const wxString& path) const;

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);

private:
    void CreateGUIControls();

    wxString lyrics;
    wxString shown;
    wxPanel* WxPanel1 = nullptr;
    wxStaticBox* WxStaticBox1 = nullptr;
    TextRowsView* WxEdit1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* WxButton3 = nullptr;

    wxDECLARE_EVENT_TABLE();
};
