#pragma once
#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxPanel;
class wxStaticText;

// "Unsaved tablatures": asked before the program quits, or before tabs are closed, while
// they hold tablatures that were not saved. Lists the track name of each such tab, one line
// per name; OK goes on, Cancel and the close box keep everything open. Too many names for
// the screen go into a scrolling list, so that the buttons always stay on the screen; a name
// too long for the screen's width is shortened with an ellipsis (its line's tooltip holds it
// whole), so that the dialog stays on the screen too.
class userSavePromptFrm : public wxDialog {
public:
    // What OK will do: the question names it.
    enum class Purpose { Quit, Close };

    enum {
        ID_PANEL = 1001,
        ID_TEXT1 = 1002,
        ID_TEXT2 = 1003,
        ID_OK = 1004,
        ID_CANCEL = 1005,
        ID_NAME = 1006,
        ID_NAME_LIST = 1007,
    };

    // names: count track names, read only while the dialog is built. quitOut becomes true
    // on OK, false on Cancel; the close box leaves it as the caller set it.
    userSavePromptFrm(wxWindow* parent, int count, const wxString* names, bool* quitOut, int id = wxID_ANY,
                      const wxString& title = "Unsaved tablatures", const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX,
                      Purpose purpose = Purpose::Quit);
    ~userSavePromptFrm() override;

    // The names as shown ("- " and the name), whether as lines or in the list.
    wxArrayString shownLines() const;
    // Set when the names did not fit on the screen as lines.
    wxListBox* nameList() const { return nameList_; }

    void OnClose(wxCloseEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);

private:
    void CreateGUIControls(Purpose purpose);
    void finish(int code);

    wxButton* WxButton2 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxPanel* panel = nullptr;
    wxListBox* nameList_ = nullptr;
    int count;
    const wxString* names;
    bool* quitOut;

    wxDECLARE_EVENT_TABLE();
};
