#pragma once
#include <wx/dialog.h>

#include "dialogs/DialogLayout.h"

class wxButton;
class wxPanel;
class wxRadioButton;
class wxStaticBox;

// "Select part": the last step of opening a MIDI file. The user transcribes the entire
// score, a part of it (chosen in the isolate-range dialog) or equal parts (chosen in the
// split dialog); those two dialogs write straight into the caller's variables, and the
// options show what was chosen. Building the dialog sets start and numParts to -1 (no
// choice); equal parts need a count of 1 or more. "Finish" writes the mode (0 entire,
// 1 part, 2 equal parts) and gives wxID_OK;
// "Back" gives 666; "Cancel" and the close box give wxID_CANCEL.
class SelectPartFrm : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP = 1002,
        ID_ENTIRE = 1003,
        ID_EQUAL_PARTS = 1004,
        ID_PART = 1005,
        ID_CHOOSE_PARTS = 1006,
        ID_CHOOSE_PART = 1007,
        ID_FINISH = 1008,
        ID_BACK = 1009,
        ID_CANCEL = 1010,
    };
    static constexpr int ID_RESULT_BACK = 666;
    // Said on Finish without a valid choice; a split into no parts elsewhere says the same.
    static constexpr const char* kInvalidChoice = "Invalid choice. Please select a part to transcribe.";

    SelectPartFrm(wxWindow* parent, int& mode, bool& byPercentage, int& start, int& end, bool& toNewTab, int numNotes,
                  int& numParts, int id = 1, const wxString& title = "SelectPart",
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    ~SelectPartFrm() override;

    wxRadioButton* entireButton() const { return entireScore; }
    wxRadioButton* partButton() const { return partOfScore; }
    wxRadioButton* equalPartsButton() const { return equalParts; }
    wxButton* choosePartButton() const { return selectPartButton; }
    wxButton* choosePartsButton() const { return selectPartsButton; }

    // What "Finish" does: with a valid choice writes the mode and gives wxID_OK; otherwise
    // says so and gives wxID_NONE (the dialog stays open).
    int confirm();

    void OnClose(wxCloseEvent& event);
    void cancelButtonClick(wxCommandEvent& event);
    void backButtonClick(wxCommandEvent& event);
    void finishButtonClick(wxCommandEvent& event);
    void selectPartButtonClick(wxCommandEvent& event);
    void selectPartsButtonClick(wxCommandEvent& event);
    void partRadioClick(wxCommandEvent& event);
    void equalPartsRadioClick(wxCommandEvent& event);
    void entireRadioClick(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void finish(int code);
    // After a relabelling: the option, its group box and the dialog grow to show it.
    void fitLabel(wxRadioButton* radio);

    int& mode;
    bool& byPercentage;
    int& start;
    int& end;
    bool& toNewTab;
    int& numParts;
    int numNotes;

    quarvel::DialogLayout layout;
    wxPanel* panel = nullptr;
    wxStaticBox* groupBox = nullptr;
    // GTK cannot show a radio group with nothing selected: this hidden button holds the
    // selection until the user picks an option.
    wxRadioButton* noneSelected = nullptr;
    wxRadioButton* entireScore = nullptr;
    wxRadioButton* partOfScore = nullptr;
    wxButton* selectPartButton = nullptr;
    wxRadioButton* equalParts = nullptr;
    wxButton* selectPartsButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* backButton = nullptr;
    wxButton* finishButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
