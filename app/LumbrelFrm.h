#pragma once
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/treebase.h>

#include "app/WindowScaling.h"

class AppSettings;
class GAOptionsDialogDlg;
class MIDIFile;
class TablatureControl;
class wxButton;
class wxNotebook;
class wxPanel;
class wxStaticBox;
class wxStaticText;
class wxToolBar;
class wxTreeCtrl;
class wxTreeEvent;
class wxMenuBar;
class wxBookCtrlEvent;
class wxDropFilesEvent;
class Instrument;
class TabEntity;
class TablatureDocument;
struct MIDINote;
namespace quarvel {
class ConversionSteps;
class ModalDialogWatch;
struct PartChoice;
class ScrolledPane;
}

// Windows that other parts of the program add to the frame.
class ControlPanel_DeepSearchFrm;
class QuarvelLoadingScreenFrm;
class QuarvelLoadingScreenDeepFrm;
class DeepSearchSettings;
class AboutDlgDlg;
class GeneralInfoDlg;
class PreferencesFrm;
class ImpossibleSettingsFrm;
class LyricsScreenFrm;
class TransposeScreenFrm;
class MIDI_AnalyzerFrm;
class PartSelectionFrm;
class SplitTablatureFrm;
class userSavePromptFrm;
class ScoreOptionsFrm;
class PTBWarningDlg;

// The main window: file tree and results panel on the left, the tabs in the middle, the
// control notebook (Deep Search) on the right, tool bar, menus and a status line.
class LumbrelFrm : public wxFrame {
public:
    // Window and command ids.
    enum {
        ID_MAIN_PANEL = 1001,
        ID_TAB_NOTEBOOK = 1166, // the control notebook carries the same id
        ID_TREE = 1193,
        ID_TOOLBAR = 1051,
        ID_RESULTS_PANEL = 1999,
        ID_RESULTS_BOX = 1998,
        ID_GLOBAL_SCORE_LABEL = 1997,
        ID_TABLATURE_SCORE_LABEL = 1996,
        ID_DIFFICULTY_LABEL = 1995,
        ID_GLOBAL_SCORE_VALUE = 1994,
        ID_TABLATURE_SCORE_VALUE = 1993,
        ID_DIFFICULTY_VALUE = 1992,
        ID_EXIT_FULLSCREEN = 666,

        ID_MNU_NEW = 1167,
        ID_MNU_OPEN_MIDI = 1207,
        ID_MNU_QUICK_OPEN_MIDI = 1005,
        ID_MNU_LOAD_TABLATURE = 1050,
        ID_MNU_SAVE_TABLATURE = 1046,
        ID_MNU_PRINT = 1163,
        ID_MNU_EXPORT = 1034,
        ID_MNU_EXPORT_PTB = 1219,
        ID_MNU_EXPORT_PDF = 1199,
        ID_MNU_EXPORT_PNG = 1035,
        ID_MNU_EXPORT_JPEG = 1037,
        ID_MNU_EXPORT_BMP = 1038,
        ID_MNU_EXPORT_XPM = 1036,
        ID_MNU_EXPORT_PCX = 1039,
        ID_MNU_EXPORT_PNM = 1040,
        ID_MNU_CLOSE = 1171,
        ID_MNU_CLOSE_ALL = 1172,
        ID_MNU_EXIT = 1183,
        ID_MNU_FULLSCREEN = 1063,
        ID_MNU_CHOOSE_TRACK = 1057,
        ID_MNU_QUICK_RECALCULATE = 1058,
        ID_MNU_ISOLATE = 1201,
        ID_MNU_SPLIT = 1205,
        ID_MNU_CHANGE_INSTRUMENT = 1209,
        ID_MNU_TRANSPOSE = 1189,
        ID_MNU_MIDI_ANALYZER = 1043,
        ID_MNU_SCORE_PROPERTIES = 1067,
        ID_MNU_LYRICS = 1180,
        ID_MNU_OUT_OF_RANGE = 1176,
        ID_MNU_PREFERENCES = 1031,
        ID_MNU_USER_MANUAL = 1215,
        ID_MNU_ENGLISH = 1217,
        ID_MNU_FRENCH = 1218,
        ID_MNU_DEUTSCH = 1221,
        ID_MNU_WEBSITE = 5105,
        ID_MNU_ABOUT = 1018,

        ID_TOOL_NEW = 1169,
        ID_TOOL_CLOSE = 1174,
        ID_TOOL_OPEN_MIDI = 1207,
        ID_TOOL_QUICK_OPEN = 1053,
        ID_TOOL_SAVE = 1054,
        ID_TOOL_LOAD = 1055,
        ID_TOOL_RECALCULATE = 1059,
        ID_TOOL_PRINT = 1165,
        ID_TOOL_PREFERENCES = 1065,
        ID_TOOL_OUT_OF_RANGE = 1178,
        ID_TOOL_LYRICS = 1181,
        ID_TOOL_TRANSPOSE = 1191,
        ID_TOOL_SCORE_PROPERTIES = 1194,
        ID_TOOL_MIDI_ANALYZER = 1197,
        ID_TOOL_ISOLATE = 1202,
        ID_TOOL_SPLIT = 1206,
        ID_TOOL_CHANGE_INSTRUMENT = 1212,
    };

    LumbrelFrm(wxWindow* parent, wxWindowID id = 1, const wxString& title = "Lumbrel",
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                            wxRESIZE_BORDER);
    ~LumbrelFrm() override;

    // Results panel: the two Deep Search scores and the difficulty word; (-1, -1) blanks it.
    void setResultLabels(int globalScore, int tablatureScore);
    // Selects the next tab, after the last one the first (Ctrl+Tab).
    void advanceTabSelection();
    // Track names of every unsaved tab, in page order.
    wxArrayString unsavedTablatureNames() const;

    // --- Conversion: the open-file wizard, then the worker behind its progress dialog.
    void Quarvel(wxString path, bool reuseTrack, bool deep, bool quick);
    // What "Open MIDI file..." does after its file dialog (a dropped .mid file too): the
    // tab that receives the conversion starts over as a MIDI conversion, untransposed.
    void openMIDIFile(const wxString& path, bool quick);
    // Started by the Deep Search panel, which owns settings.
    void launchDeepSearch(DeepSearchSettings* settings);
    // New tablatures from the current tab's placed notes.
    void performIsolate(bool byPercentage, int start, int end, bool toNewTab);
    void performSplit(int numParts);
    // The file node under which a new track of path belongs, else the root.
    wxTreeItemId getParentTreeNode(wxString path);
    // The notes that the columns sound on the current tab's instrument.
    std::vector<MIDINote> TabEntityToMIDINote(const TabEntity* entities, int numEntities) const;
    // Add (remove) the current tab's transposition to (from) each pitch.
    void transposeNotes(MIDINote* notes, int count);
    void untransposeNotes(MIDINote* notes, int count);
    // True while a conversion or any modal dialog runs: switching tabs is ignored then.
    bool isTabSwitchingLocked() const;
    // Replaces the dialogs of the wizard and the conversion (the frame owns steps).
    void setConversionSteps(quarvel::ConversionSteps* steps);

    AppSettings* getSettings() const { return settings; }
    TablatureControl* getCurrentTab() const { return currentTab; }
    wxNotebook* getTabNotebook() const { return tabNotebook; }
    wxNotebook* getControlNotebook() const { return controlNotebook; }
    ControlPanel_DeepSearchFrm* getDeepSearchPanel() const { return deepSearchPanel; }
    wxTreeCtrl* getTreeCtrl() const { return treeCtrl; }
    GAOptionsDialogDlg* getGAOptionsDialog() const { return gaOptionsDialog; }
    wxButton* getExitFullscreenButton() const { return exitFullscreenButton; }
    wxStaticText* getGlobalScoreValue() const { return globalScoreValue; }
    wxStaticText* getTablatureScoreValue() const { return tablatureScoreValue; }
    wxStaticText* getDifficultyValue() const { return difficultyValue; }

    // --- Handlers, in the order of the event table.
    void undofullscreen(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // File
    void Mnunew1167Click(wxCommandEvent& event);
    void Mnuopenmidifile1207Click(wxCommandEvent& event);
    void MenuOpenMIDI(wxCommandEvent& event);
    void Mnuloadtablature1050Click(wxCommandEvent& event);
    void Mnusavetablature1046Click(wxCommandEvent& event);
    void Mnuprint1163Click(wxCommandEvent& event);
    void Mnupowertabptb1219Click(wxCommandEvent& event);
    void Mnupdf1199Click(wxCommandEvent& event);
    void Mnupng1035Click(wxCommandEvent& event);
    void Mnujpeg1037Click(wxCommandEvent& event);
    void Mnubmp1038Click(wxCommandEvent& event);
    void Mnuxpm1036Click(wxCommandEvent& event);
    void Mnupcx1039Click(wxCommandEvent& event);
    void Mnupnm1040Click(wxCommandEvent& event);
    void Mnuclose1171Click(wxCommandEvent& event);
    void Mnucloseall1172Click(wxCommandEvent& event);
    void MenuQuit(wxCommandEvent& event);
    // View
    void Mnufullscreen1063Click0(wxCommandEvent& event);
    // Actions
    void Mnureopenfile1057Click(wxCommandEvent& event);
    void Mnureopentrack1058Click(wxCommandEvent& event);
    void Mnuisolatepartofthetablature1201Click(wxCommandEvent& event);
    void Mnusplittablature1205Click(wxCommandEvent& event);
    void Mnuchangeinstrument1209Click(wxCommandEvent& event);
    // Tools
    void Mnutranspose1189Click(wxCommandEvent& event);
    void Mnuanalysemidi1043Click(wxCommandEvent& event);
    // Score
    void Mnuscoreproperties1067Click(wxCommandEvent& event);
    void Mnulyrics1180Click(wxCommandEvent& event);
    // Options
    void Mnuoutofrangenotes1176Click(wxCommandEvent& event);
    void Mnupreferences1031Click(wxCommandEvent& event);
    // Help
    void Mnuenglish1217Click(wxCommandEvent& event);
    void Mnufrench1218Click(wxCommandEvent& event);
    void Mnudeutsch1221Click(wxCommandEvent& event);
    void WxstaticClick(wxCommandEvent& event);
    void Mnuabout1018Click(wxCommandEvent& event);
    // Tool buttons: each runs its menu command.
    void WxToolButton17Click(wxCommandEvent& event);
    void WxToolButton15Click(wxCommandEvent& event);
    void WxToolButton14Click(wxCommandEvent& event);
    void WxToolButton13Click(wxCommandEvent& event);
    void WxToolButton12Click(wxCommandEvent& event);
    void WxToolButton11Click(wxCommandEvent& event);
    void WxToolButton10Click(wxCommandEvent& event);
    void WxToolButton9Click(wxCommandEvent& event);
    void WxToolButton5Click(wxCommandEvent& event);
    void WxToolButton6Click(wxCommandEvent& event);
    void WxToolButton4Click(wxCommandEvent& event);
    void WxToolButton3Click(wxCommandEvent& event);
    void WxToolButton1Click(wxCommandEvent& event);
    void WxToolButton2Click(wxCommandEvent& event);
    void WxToolButton16Click(wxCommandEvent& event);
    void WxToolButton8Click(wxCommandEvent& event);
    void WxToolButton7Click(wxCommandEvent& event);
    void WxToolBar1Menu(wxCommandEvent& event);
    void notebookPageChanged(wxBookCtrlEvent& event);

    // Connected at run time.
    void treeSelectionChanged(wxTreeEvent& event);
    void OnDragAndDrop(wxDropFilesEvent& event);
    // Reached by no event.
    void handleNotebookKeyDown(wxKeyEvent& event);
    // Escape leaves full-screen view, like the "Exit fullscreen" button.
    void leaveFullscreenOnEscape(wxKeyEvent& event);
    void Mnugeneralhelp1017Click(wxCommandEvent& event);
    void Mnugaoptions1023Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void createToolBar();
    void createMenus();
    void createResultsPanel();
    // Places the captions and values of the results panel inside its box.
    void layoutResultTexts();
    void adjustWindow();
    // Lays the panes out again for the main panel's size (the window was resized, restored
    // or maximised, or the "Exit fullscreen" button came or went): the layout of
    // adjustWindow where it fits, shrunk where not, and scroll bars for what still does not.
    void layoutPanes();
    void ShowSplashScreen();
    // currentTab and the results panel from the tab notebook's selected page.
    void takeSelectedPageAsCurrent();
    // The title names the MIDI file of the last conversion while some tab still holds
    // something made from it, else the program.
    void forgetTitleFileNoTabHolds();
    void selectTabOfTreeNode(const wxTreeItemId& node);
    void showCurrentTabInTree();
    void treeItemDeleted(wxTreeEvent& event);
    // Asked before unsaved tabs are discarded (quitting, Close, Close all); true when the
    // user lets them go. The question names what goes on: quitting or closing tabs.
    bool confirmDiscardingUnsaved(const wxArrayString& names, bool quitting);
    // Asked before a command replaces what tab holds (closing it, or another file or track
    // into it): true when the tab is saved or the user lets its unsaved work go.
    bool confirmReplacing(const TablatureControl* tab);
    // Loads a .qvl file into the current tab (menu and drop); a file that does not load
    // changes nothing.
    void loadTablatureIntoCurrentTab(const wxString& path);
    // format: "PNG", "JPEG", ...; the file dialog's caption is "Export to " and the format.
    void exportCurrentTabImage(const char* format, const char* wildcard, wxBitmapType type);

    // The conversion driver; restorePoint (re-conversions) is the tab as it was before the
    // command changed anything, put back when the conversion is cancelled or fails.
    void runDriver(const wxString& path, bool reuseTrack, bool deep, bool quick, bool freshOpen,
                   const TablatureDocument* restorePoint);
    // The wizard after the track dialog: instrument step, then part step; 0 complete,
    // 1 stop, 666 back to the track dialog.
    int openFileStepOne(Instrument*& instrument, wxString* instrumentName, wxString* tuningName, bool* setAsDefault,
                        quarvel::PartChoice& part, int numNotes);
    int openFileStepTwo(quarvel::PartChoice& part, int numNotes);
    // Places target's node for a conversion from path; false when a file node is still needed.
    bool placeTabInTree(TablatureControl* target, const wxString& path);
    wxTreeItemId parentTreeNodeFor(const wxString& path, const TablatureControl* skip) const;
    // Sets tab's page label. The notebook shows a label too long for the tab strip shortened,
    // with the whole label as the tab's tooltip; the whole label is kept with the page.
    void setTabLabel(TablatureControl* tab, const wxString& label);
    wxString tabLabel(const TablatureControl* tab) const; // the whole label
    // Shows page's label as it fits a tab notebook notebookWidth pixels wide.
    void showTabLabel(size_t page, int notebookWidth);
    // Shows every page label again for the width the notebook is about to get, once that
    // differs from the one they were last shown for.
    void fitTabLabels(int notebookWidth);
    // A new tab that becomes the current one.
    TablatureControl* addTab();
    // Deletes tab's page and its tree node (a file node with its last track); a fresh tab
    // takes the place of the last one. Asks nothing.
    void removeTab(TablatureControl* tab);
    // Makes tab the selected page and the current tab.
    void selectTab(TablatureControl* tab);
    quarvel::ConversionSteps& steps();

    AppSettings* settings = nullptr;
    quarvel::ScrolledPane* mainPanel = nullptr; // scrolls when the window is smaller than the panes
    wxNotebook* tabNotebook = nullptr;
    TablatureControl* currentTab = nullptr;
    wxTreeCtrl* treeCtrl = nullptr;
    wxToolBar* toolBar = nullptr;
    wxMenuBar* menuBar = nullptr;
    wxPanel* resultsPanel = nullptr;
    wxStaticBox* resultsBox = nullptr;
    wxStaticText* globalScoreLabel = nullptr;
    wxStaticText* tablatureScoreLabel = nullptr;
    wxStaticText* difficultyLabel = nullptr;
    wxStaticText* globalScoreValue = nullptr;
    wxStaticText* tablatureScoreValue = nullptr;
    wxStaticText* difficultyValue = nullptr;
    wxNotebook* controlNotebook = nullptr;
    ControlPanel_DeepSearchFrm* deepSearchPanel = nullptr;
    GAOptionsDialogDlg* gaOptionsDialog = nullptr;
    wxButton* exitFullscreenButton = nullptr;
    // The panes as adjustWindow scaled them to the screen; set once it has run.
    quarvel::MainWindowLayout designedPanes;
    bool panesDesigned = false;
    bool layingOutPanes = false;
    int tabLabelsWidth = -1; // the notebook width every page label was last shown for
    MIDIFile* midiFile = nullptr;
    QuarvelLoadingScreenFrm* loadingScreen = nullptr;
    QuarvelLoadingScreenDeepFrm* loadingScreenDeep = nullptr;
    DeepSearchSettings* deepSearchSettings = nullptr;

    AboutDlgDlg* aboutDialog = nullptr;
    GeneralInfoDlg* generalInfoDialog = nullptr;
    PreferencesFrm* preferencesDialog = nullptr;
    ImpossibleSettingsFrm* impossibleSettingsDialog = nullptr;
    LyricsScreenFrm* lyricsDialog = nullptr;
    TransposeScreenFrm* transposeDialog = nullptr;
    MIDI_AnalyzerFrm* midiAnalyzer = nullptr;
    PartSelectionFrm* partSelectionDialog = nullptr;
    SplitTablatureFrm* splitDialog = nullptr;
    userSavePromptFrm* savePromptDialog = nullptr;
    ScoreOptionsFrm* scoreOptionsDialog = nullptr;
    PTBWarningDlg* ptbWarningDialog = nullptr;

    // Set while the frame is torn down: late tree and notebook events are ignored.
    bool tearingDown = false;
    // Set while the frame itself selects a node, so that the selection is not taken as
    // the user's.
    bool selectingInTree = false;
    // Conversions under way (the driver runs inside modal loops).
    int busyDepth = 0;
    std::unique_ptr<quarvel::ModalDialogWatch> modalWatch;
    std::unique_ptr<quarvel::ConversionSteps> conversionSteps;

    wxDECLARE_EVENT_TABLE();
};
