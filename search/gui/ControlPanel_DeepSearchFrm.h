#pragma once
#include <wx/panel.h>

#include "search/DeepSearchSettings.h"

class AppSettings;
class LumbrelFrm;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxRadioButton;
class wxScrolledWindow;
class wxStaticBox;

// The "Deep Search" page of the main window's control notebook: complexity, starting
// position, a transposition of the current tab, a new tab for the result and a log file;
// the "Deep Search" button hands these to the main window, which converts the current
// tab's track again as a Deep Search. On a screen too small for it the page scrolls.
class ControlPanel_DeepSearchFrm : public wxPanel {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP_COMPLEXITY = 1002,
        ID_DEEP_SEARCH = 1003,
        ID_NORMAL = 1004,
        ID_HIGH = 1005,
        ID_VERY_HIGH = 1006,
        ID_ULTRA_HIGH = 1007,
        ID_GROUP_POSITION = 1008,
        ID_CURRENT_POSITION = 1009,
        ID_ALL_POSITIONS = 1010,
        ID_NEW_TAB = 1011,
        ID_GROUP_NEW_TAB = 1012,
        ID_GROUP_TRANSPOSITION = 1013,
        ID_NO_TRANSPOSE = 1014,
        ID_TRANSPOSE_BY = 1015,
        ID_SELECT_TRANSPOSITION = 1016,
        ID_GROUP_LOG = 1017,
        ID_LOG = 1018,
        ID_SELECT_FILE = 1019,
    };

    // Neither mainFrame nor settings is owned.
    ControlPanel_DeepSearchFrm(LumbrelFrm* mainFrame, AppSettings* settings, wxNotebook* parent, wxWindowID id = -1,
                               const wxPoint& pos = wxPoint(0, 0), const wxSize& size = wxSize(700, 600),
                               long style = wxTAB_TRAVERSAL);
    ~ControlPanel_DeepSearchFrm() override;

    // Widens the five group boxes by the screen's width factor (truncated), never so far
    // that a control would stick out of its box.
    void AdjustControls(float factor);
    // The page width that shows every control whole, with room for a vertical scroll bar.
    int requiredWidth() const;

    // The settings the "Deep Search" button hands on: complexity and starting position from
    // the radio buttons, the chosen log file while "Log results to text file" is ticked.
    DeepSearchSettings currentSettings() const;
    bool openResultInNewTab() const;
    const wxString& getLogPath() const { return logPath; }

    void OnClose(wxCloseEvent& event);
    void handleRadioNoTranspose(wxCommandEvent& event);
    void handleRadioTransposeBy(wxCommandEvent& event);
    void handleTransposeClick(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void checkboxLogClick(wxCommandEvent& event);

    wxStaticBox* groupBoxAt(int index) const { return groupBoxes[index]; }

private:
    void CreateGUIControls();
    // The scrolled area's virtual size follows its contents.
    void updateScrollArea();
    // The extent of the controls on the inner panel, with a margin.
    wxSize contentSize() const;

    LumbrelFrm* mainFrame;
    AppSettings* settings;
    wxString logPath;

    wxScrolledWindow* panel = nullptr;
    wxStaticBox* groupBoxes[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* WxButton441 = nullptr;
    wxRadioButton* complexity[4] = {nullptr, nullptr, nullptr, nullptr};
    wxRadioButton* currentPosition = nullptr;
    wxRadioButton* allPositions = nullptr;
    wxRadioButton* noTranspose = nullptr;
    wxRadioButton* transposeBy = nullptr;
    wxCheckBox* newTab = nullptr;
    wxCheckBox* logToFile = nullptr;

    wxDECLARE_EVENT_TABLE();
};
