#pragma once
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxScrollBar;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// "Isolate part of the tablature": a stretch of the notes, in percent (0 to 100) or by
// note numbers (1 to the note count), and whether it goes into a new tab. Each value is a
// scroll bar and a number field coupled both ways; on the bars a start never lies after
// its end. OK writes the choice as the fields hold it (note numbers as indices from 0) and
// sets the ok flag; Cancel and the close box only clear the ok flag. Nothing is checked
// against the note count here: the isolate operation does that.
class PartSelectionFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_NEW_TAB = 1003,
        ID_BY_PERCENT = 1004,
        ID_BY_NOTES = 1005,
        ID_PERCENT_START_LABEL = 1006,
        ID_PERCENT_END_LABEL = 1007,
        ID_NOTES_START_LABEL = 1008,
        ID_NOTES_END_LABEL = 1009,
        ID_PERCENT_START = 1010,
        ID_PERCENT_END = 1011,
        ID_NOTES_START = 1012,
        ID_NOTES_END = 1013,
        ID_PERCENT_START_BAR = 1014,
        ID_PERCENT_END_BAR = 1015,
        ID_NOTES_START_BAR = 1016,
        ID_NOTES_END_BAR = 1017,
        ID_OK = 1018,
        ID_CANCEL = 1019,
    };

    PartSelectionFrm(wxWindow* parent, bool* byPercentageOut, int* startOut, int* endOut, bool* toNewTabOut,
                     int numNotes, bool* okOut, int id = wxID_ANY,
                     const wxString& title = "Isolate part of the tablature", const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~PartSelectionFrm() override;

    wxRadioButton* byPercentButton() const { return radioIsolateByPercentage; }
    wxRadioButton* byNotesButton() const { return radioIsolateByNotes; }
    wxCheckBox* newTabBox() const { return isolateToNewTab; }
    wxTextCtrl* percentStartField() const { return percentageStart; }
    wxTextCtrl* percentEndField() const { return percentageEnd; }
    wxTextCtrl* notesStartField() const { return notesStart; }
    wxTextCtrl* notesEndField() const { return notesEnd; }
    wxScrollBar* percentStartBar() const { return WxScrollBar1; }
    wxScrollBar* percentEndBar() const { return WxScrollBar2; }
    wxScrollBar* notesStartBar() const { return WxScrollBar3; }
    wxScrollBar* notesEndBar() const { return WxScrollBar4; }

    // What OK does: writes the mode, the range from the fields and the new-tab choice, sets
    // the ok flag and gives wxID_OK.
    int confirm();
    // What Cancel and the close box do: clears the ok flag and gives wxID_CANCEL.
    int cancel();

    void OnClose(wxCloseEvent& event);
    void WxScrollBar4Scroll(wxScrollEvent& event);
    void WxScrollBar3Scroll(wxScrollEvent& event);
    void WxScrollBar2Scroll(wxScrollEvent& event);
    void WxScrollBar1Scroll(wxScrollEvent& event);
    void notesEndUpdated(wxCommandEvent& event);
    void notesStartUpdated(wxCommandEvent& event);
    void percentageEndUpdated(wxCommandEvent& event);
    void percentageStartEnter(wxCommandEvent& event);
    void percentageStartUpdateUI(wxUpdateUIEvent& event);
    void percentageStartUpdated(wxCommandEvent& event);
    void radioIsolateByNotesClick(wxCommandEvent& event);
    void radioIsolateByPercentageClick(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    // One value: its bar, its field, its partner bar and field, whether it starts its
    // pair, and what the field shows more than the bar (1 for note numbers).
    struct Coupling {
        wxScrollBar* bar;
        wxTextCtrl* field;
        wxScrollBar* partnerBar;
        wxTextCtrl* partnerField;
        bool isStart;
        int offset;
    };

    void CreateGUIControls();
    void finish(int code);
    Coupling coupling(int barId) const;
    void barMoved(int barId);
    void fieldTyped(int barId);
    void enablePercentPair(bool percent);

    wxButton* WxButton2 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxScrollBar* WxScrollBar4 = nullptr;
    wxScrollBar* WxScrollBar3 = nullptr;
    wxScrollBar* WxScrollBar2 = nullptr;
    wxScrollBar* WxScrollBar1 = nullptr;
    wxTextCtrl* notesEnd = nullptr;
    wxTextCtrl* notesStart = nullptr;
    wxTextCtrl* percentageEnd = nullptr;
    wxTextCtrl* percentageStart = nullptr;
    wxStaticText* WxStaticText4 = nullptr;
    wxStaticText* WxStaticText3 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxRadioButton* radioIsolateByNotes = nullptr;
    wxRadioButton* radioIsolateByPercentage = nullptr;
    wxCheckBox* isolateToNewTab = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxPanel* panel = nullptr;

    bool updatingFromText = false;

    bool* byPercentageOut;
    int* startOut;
    int* endOut;
    bool* toNewTabOut;
    bool* okOut;
    int numNotes;

    wxDECLARE_EVENT_TABLE();
};
