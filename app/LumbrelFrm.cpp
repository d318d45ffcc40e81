// The main frame: construction, event table, layout scaling, splash image, results panel
// and teardown.
#include "app/LumbrelFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/splash.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/ConversionSteps.h"
#include "app/ModalDialogWatch.h"
#include "app/PaneFit.h"
#include "app/ResultLabels.h"
#include "app/ResultsPanelLayout.h"
#include "app/WindowScaling.h"
#include "platform/ImageHandlers.h"
#include "platform/OneLine.h"
#include "platform/ScrolledPane.h"
#include "resources/Images.h"
#include "search/gui/ControlPanel_DeepSearchFrm.h"
#include "search/gui/GAOptionsDialogDlg.h"
#include "tabview/gui/TablatureControl.h"

namespace {

const char* const kProgramTitle = "Quarvel v1.0";

} // namespace

wxBEGIN_EVENT_TABLE(LumbrelFrm, wxFrame)
    EVT_BUTTON(LumbrelFrm::ID_EXIT_FULLSCREEN, LumbrelFrm::undofullscreen)
    EVT_CLOSE(LumbrelFrm::OnClose)
    // File
    EVT_MENU(LumbrelFrm::ID_MNU_NEW, LumbrelFrm::Mnunew1167Click)
    EVT_MENU(LumbrelFrm::ID_MNU_OPEN_MIDI, LumbrelFrm::Mnuopenmidifile1207Click)
    EVT_MENU(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI, LumbrelFrm::MenuOpenMIDI)
    EVT_MENU(LumbrelFrm::ID_MNU_LOAD_TABLATURE, LumbrelFrm::Mnuloadtablature1050Click)
    EVT_MENU(LumbrelFrm::ID_MNU_SAVE_TABLATURE, LumbrelFrm::Mnusavetablature1046Click)
    EVT_MENU(LumbrelFrm::ID_MNU_PRINT, LumbrelFrm::Mnuprint1163Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_PTB, LumbrelFrm::Mnupowertabptb1219Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_PDF, LumbrelFrm::Mnupdf1199Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_PNG, LumbrelFrm::Mnupng1035Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_JPEG, LumbrelFrm::Mnujpeg1037Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_BMP, LumbrelFrm::Mnubmp1038Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_XPM, LumbrelFrm::Mnuxpm1036Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_PCX, LumbrelFrm::Mnupcx1039Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXPORT_PNM, LumbrelFrm::Mnupnm1040Click)
    EVT_MENU(LumbrelFrm::ID_MNU_CLOSE, LumbrelFrm::Mnuclose1171Click)
    EVT_MENU(LumbrelFrm::ID_MNU_CLOSE_ALL, LumbrelFrm::Mnucloseall1172Click)
    EVT_MENU(LumbrelFrm::ID_MNU_EXIT, LumbrelFrm::MenuQuit)
    // View
    EVT_MENU(LumbrelFrm::ID_MNU_FULLSCREEN, LumbrelFrm::Mnufullscreen1063Click0)
    // Actions
    EVT_MENU(LumbrelFrm::ID_MNU_CHOOSE_TRACK, LumbrelFrm::Mnureopenfile1057Click)
    EVT_MENU(LumbrelFrm::ID_MNU_QUICK_RECALCULATE, LumbrelFrm::Mnureopentrack1058Click)
    EVT_MENU(LumbrelFrm::ID_MNU_ISOLATE, LumbrelFrm::Mnuisolatepartofthetablature1201Click)
    EVT_MENU(LumbrelFrm::ID_MNU_SPLIT, LumbrelFrm::Mnusplittablature1205Click)
    EVT_MENU(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT, LumbrelFrm::Mnuchangeinstrument1209Click)
    // Tools
    EVT_MENU(LumbrelFrm::ID_MNU_TRANSPOSE, LumbrelFrm::Mnutranspose1189Click)
    EVT_MENU(LumbrelFrm::ID_MNU_MIDI_ANALYZER, LumbrelFrm::Mnuanalysemidi1043Click)
    // Score
    EVT_MENU(LumbrelFrm::ID_MNU_SCORE_PROPERTIES, LumbrelFrm::Mnuscoreproperties1067Click)
    EVT_MENU(LumbrelFrm::ID_MNU_LYRICS, LumbrelFrm::Mnulyrics1180Click)
    // Options
    EVT_MENU(LumbrelFrm::ID_MNU_OUT_OF_RANGE, LumbrelFrm::Mnuoutofrangenotes1176Click)
    EVT_MENU(LumbrelFrm::ID_MNU_PREFERENCES, LumbrelFrm::Mnupreferences1031Click)
    // Help
    EVT_MENU(LumbrelFrm::ID_MNU_ENGLISH, LumbrelFrm::Mnuenglish1217Click)
    EVT_MENU(LumbrelFrm::ID_MNU_FRENCH, LumbrelFrm::Mnufrench1218Click)
    EVT_MENU(LumbrelFrm::ID_MNU_DEUTSCH, LumbrelFrm::Mnudeutsch1221Click)
    EVT_MENU(LumbrelFrm::ID_MNU_WEBSITE, LumbrelFrm::WxstaticClick)
    EVT_MENU(LumbrelFrm::ID_MNU_ABOUT, LumbrelFrm::Mnuabout1018Click)
    // Tool buttons (1207 is answered by the menu's entry above).
    EVT_MENU(LumbrelFrm::ID_TOOL_CHANGE_INSTRUMENT, LumbrelFrm::WxToolButton17Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_SPLIT, LumbrelFrm::WxToolButton15Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_ISOLATE, LumbrelFrm::WxToolButton14Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_MIDI_ANALYZER, LumbrelFrm::WxToolButton13Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_SCORE_PROPERTIES, LumbrelFrm::WxToolButton12Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_TRANSPOSE, LumbrelFrm::WxToolButton11Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_LYRICS, LumbrelFrm::WxToolButton10Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_OUT_OF_RANGE, LumbrelFrm::WxToolButton9Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_PREFERENCES, LumbrelFrm::WxToolButton5Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_PRINT, LumbrelFrm::WxToolButton6Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_RECALCULATE, LumbrelFrm::WxToolButton4Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_LOAD, LumbrelFrm::WxToolButton3Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_SAVE, LumbrelFrm::WxToolButton1Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_QUICK_OPEN, LumbrelFrm::WxToolButton2Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_OPEN_MIDI, LumbrelFrm::WxToolButton16Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_CLOSE, LumbrelFrm::WxToolButton8Click)
    EVT_MENU(LumbrelFrm::ID_TOOL_NEW, LumbrelFrm::WxToolButton7Click)
    EVT_MENU(LumbrelFrm::ID_TOOLBAR, LumbrelFrm::WxToolBar1Menu)
    EVT_NOTEBOOK_PAGE_CHANGED(LumbrelFrm::ID_TAB_NOTEBOOK, LumbrelFrm::notebookPageChanged)
wxEND_EVENT_TABLE()


LumbrelFrm::LumbrelFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style), modalWatch(std::make_unique<quarvel::ModalDialogWatch>()) {
    // wxGTK would hold the first show back until the window manager tells the size of its
    // decorations, and meanwhile lays the window out at its smallest natural size: GTK
    // then warns about a menu bar and tool bar a few pixels wide, and un-maximising later
    // shrinks the window to that size. Shown at once, the frame keeps its normal size.
    m_deferShow = false;
    settings = new AppSettings();
    settings->loadSettings();
    ShowSplashScreen();
    CreateGUIControls();
}

LumbrelFrm::~LumbrelFrm() {
    tearingDown = true;
    if (treeCtrl) {
        treeCtrl->Unbind(wxEVT_TREE_SEL_CHANGED, &LumbrelFrm::treeSelectionChanged, this);
        treeCtrl->Unbind(wxEVT_TREE_ITEM_ACTIVATED, &LumbrelFrm::treeSelectionChanged, this);
        treeCtrl->Unbind(wxEVT_TREE_DELETE_ITEM, &LumbrelFrm::treeItemDeleted, this);
    }
    if (settings) settings->saveSettings();
    if (gaOptionsDialog) {
        gaOptionsDialog->Destroy();
        gaOptionsDialog = nullptr;
    }
    delete settings;
    settings = nullptr;
    currentTab = nullptr;
    delete tabNotebook; // with every tab
    tabNotebook = nullptr;
    delete controlNotebook;
    controlNotebook = nullptr;
}

void LumbrelFrm::CreateGUIControls() {
    quarvel::ensureImageHandlers();

    mainPanel = new quarvel::ScrolledPane(this, ID_MAIN_PANEL, wxPoint(-2, 0), wxSize(1106, 609),
                                          wxNO_BORDER | wxTAB_TRAVERSAL | wxHSCROLL | wxVSCROLL);
    // The panes are laid out again at the new view start instead of being moved: GTK
    // objects to moving the hidden "Exit fullscreen" button.
    mainPanel->relayOutOnScroll([this] { layoutPanes(); });
    mainPanel->SetScrollRate(10, 10);
    mainPanel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        layoutPanes();
        event.Skip();
    });
    tabNotebook = new wxNotebook(mainPanel, ID_TAB_NOTEBOOK, wxPoint(249, 3), wxSize(800, 620), wxNB_TOP);
    treeCtrl = new wxTreeCtrl(mainPanel, ID_TREE, wxPoint(6, 27), wxSize(230, 380),
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxWANTS_CHARS |
                                  wxSUNKEN_BORDER | wxHSCROLL);
    createToolBar();
    createMenus();
    toolBar->SetToolSeparation(10);
    toolBar->Realize();
    SetToolBar(toolBar);

    SetIcon(quarvel::frameIcon());
    SetTitle(kProgramTitle);
    SetSize(8, 8, 1121, 650, wxSIZE_AUTO);
    Centre(wxBOTH);

    createResultsPanel();

    CreateStatusBar(3, wxST_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0);
    SetStatusText("Ready", 0);

    controlNotebook = new wxNotebook(mainPanel, ID_TAB_NOTEBOOK, wxPoint(1065, 3), wxSize(295, 620), wxNB_TOP);
    deepSearchPanel = new ControlPanel_DeepSearchFrm(this, settings, controlNotebook, wxID_ANY, wxPoint(0, 0),
                                                     wxSize(700, 600));
    controlNotebook->AddPage(deepSearchPanel, "Deep Search");

    // The hidden root comes before the first tab, whose node goes under it.
    treeCtrl->AddRoot("Root");

    wxCommandEvent none(wxEVT_NULL, 0);
    Mnunew1167Click(none);
    currentTab->setInstrument(settings->getDefaultInstrument());
    currentTab->getContext()->setInstrumentName(settings->getDefaultInstrumentName());
    currentTab->getContext()->setTuningName(settings->getDefaultInstrumentTuning());
    currentTab->Refresh(true);

    gaOptionsDialog = new GAOptionsDialogDlg(nullptr, wxID_ANY, "GA Options", wxDefaultPosition, wxDefaultSize,
                                             wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
    midiFile = nullptr;

    treeCtrl->Bind(wxEVT_TREE_SEL_CHANGED, &LumbrelFrm::treeSelectionChanged, this);
    treeCtrl->Bind(wxEVT_TREE_ITEM_ACTIVATED, &LumbrelFrm::treeSelectionChanged, this);
    treeCtrl->Bind(wxEVT_TREE_DELETE_ITEM, &LumbrelFrm::treeItemDeleted, this);
    Bind(wxEVT_CHAR_HOOK, &LumbrelFrm::leaveFullscreenOnEscape, this);

    const wxSize frameSize = GetSize();
    exitFullscreenButton = new wxButton(mainPanel, ID_EXIT_FULLSCREEN, "Exit fullscreen",
                                        wxPoint(frameSize.x / 2 - 60, frameSize.y - 85), wxSize(154, 39));
    exitFullscreenButton->Hide();

    adjustWindow();
    // On a screen smaller than the window's normal size, the normal size is the screen's
    // (without a window manager that maximises, the window would reach off the screen).
    const wxRect screen = wxGetClientDisplayRect();
    if (GetSize().x > screen.width || GetSize().y > screen.height) {
        SetSize(std::min(GetSize().x, screen.width), std::min(GetSize().y, screen.height));
        Centre(wxBOTH);
    }
    Maximize(true);
}

void LumbrelFrm::createResultsPanel() {
    resultsPanel = new wxPanel(mainPanel, ID_RESULTS_PANEL, wxPoint(6, 420), wxSize(230, 200), wxRAISED_BORDER);
    resultsBox = new wxStaticBox(resultsPanel, ID_RESULTS_BOX, "Tablature results and evaluation", wxPoint(4, 4),
                                 wxSize(205, 185));
    globalScoreLabel = new wxStaticText(resultsPanel, ID_GLOBAL_SCORE_LABEL, "Global score:", wxPoint(13, 35));
    globalScoreValue = new wxStaticText(resultsPanel, ID_GLOBAL_SCORE_VALUE, " ", wxPoint(123, 35));
    tablatureScoreLabel = new wxStaticText(resultsPanel, ID_TABLATURE_SCORE_LABEL, "Tablature score:", wxPoint(13, 60));
    tablatureScoreValue = new wxStaticText(resultsPanel, ID_TABLATURE_SCORE_VALUE, " ", wxPoint(123, 60));
    difficultyLabel = new wxStaticText(resultsPanel, ID_DIFFICULTY_LABEL, "Estimated difficulty:", wxPoint(13, 85));
    difficultyValue = new wxStaticText(resultsPanel, ID_DIFFICULTY_VALUE, " ", wxPoint(123, 85));
    layoutResultTexts();
}

void LumbrelFrm::layoutResultTexts() {
    // The captions and values were placed for a smaller font than the system's: each value
    // goes beside its caption where the box has room for it, else below it. The difficulty
    // row keeps room for its longest word, so that the rows do not jump as the word changes.
    auto extentOf = [](const wxStaticText* text) {
        const wxSize best = text->GetBestSize();
        return quarvel::TextExtent{best.x, best.y};
    };
    const quarvel::TextExtent captions[3] = {extentOf(globalScoreLabel), extentOf(tablatureScoreLabel),
                                             extentOf(difficultyLabel)};
    quarvel::TextExtent values[3] = {extentOf(globalScoreValue), extentOf(tablatureScoreValue),
                                     extentOf(difficultyValue)};
    const int padding = values[2].width - difficultyValue->GetTextExtent(difficultyValue->GetLabel()).x;
    for (int score : {0, 3, 7, 10, 13})
        values[2].width = std::max(values[2].width, difficultyValue->GetTextExtent(quarvel::difficultyWord(score)).x + padding);

    const wxRect box = resultsBox->GetRect().Intersect(wxRect(resultsPanel->GetClientSize()));
    const quarvel::ResultsPanelPlaces places =
        quarvel::placeResultTexts(captions, values, quarvel::LayoutRect{box.x, box.y, box.width, box.height});
    wxStaticText* const captionTexts[3] = {globalScoreLabel, tablatureScoreLabel, difficultyLabel};
    wxStaticText* const valueTexts[3] = {globalScoreValue, tablatureScoreValue, difficultyValue};
    for (int row = 0; row < 3; ++row) {
        captionTexts[row]->Move(places.captions[row].x, places.captions[row].y);
        valueTexts[row]->SetSize(places.values[row].x, places.values[row].y, valueTexts[row]->GetBestSize().x,
                                 valueTexts[row]->GetBestSize().y);
    }
}

void LumbrelFrm::adjustWindow() {
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    auto rectOf = [](const wxWindow* w) {
        const wxRect r = w->GetRect();
        return quarvel::LayoutRect{r.x, r.y, r.width, r.height};
    };
    quarvel::MainWindowLayout current;
    current.tree = rectOf(treeCtrl);
    current.resultsPanel = rectOf(resultsPanel);
    current.resultsBox = rectOf(resultsBox);
    current.tabNotebook = rectOf(tabNotebook);
    current.controlNotebook = rectOf(controlNotebook);
    current.exitFullscreenButton = rectOf(exitFullscreenButton);
    // On small screens the scaled results box is narrower than its caption: the left
    // column then widens to show the caption whole.
    constexpr int kCaptionMargin = 24;
    const int captionWidth = resultsBox->GetTextExtent(resultsBox->GetLabel()).x + kCaptionMargin;
    // The Deep Search page scales its own controls with the width factor; where its
    // texts need more room than the scaled control notebook has, that notebook widens to
    // the left to show them whole.
    deepSearchPanel->AdjustControls(quarvel::screenFactors(screenWidth, screenHeight).fx);
    const int pageWidth = controlNotebook->CalcSizeFromPage(wxSize(deepSearchPanel->requiredWidth(), 1)).x;
    const quarvel::MainWindowLayout scaled = quarvel::widenRightColumn(
        quarvel::widenLeftColumn(quarvel::scaleMainWindowLayout(current, screenWidth, screenHeight), captionWidth),
        pageWidth);

    resultsBox->SetSize(scaled.resultsBox.width, scaled.resultsBox.height);
    designedPanes = scaled;
    panesDesigned = true;
    layoutPanes();
    layoutResultTexts(); // the box has its final size now
}

void LumbrelFrm::layoutPanes() {
    // Setting the scrolled area may scroll, which lays the panes out from here anyway.
    if (!panesDesigned || tearingDown || layingOutPanes) return;
    layingOutPanes = true;
    // The button of full-screen view is the way back: the tab notebook must not cover it.
    const quarvel::LayoutRect keepClear =
        exitFullscreenButton->IsShown() ? designedPanes.exitFullscreenButton : quarvel::LayoutRect{};
    const wxSize size = mainPanel->GetSize();
    const quarvel::FittedPanes fitted = quarvel::fitPanes(
        designedPanes, size.x, size.y, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, mainPanel), keepClear);
    mainPanel->SetVirtualSize(fitted.contentWidth, fitted.contentHeight);
    auto place = [this](wxWindow* w, const quarvel::LayoutRect& r) {
        mainPanel->place(w, wxRect(r.x, r.y, r.width, r.height));
    };
    place(treeCtrl, fitted.layout.tree);
    place(resultsPanel, fitted.layout.resultsPanel);
    // The labels first: when the window manager resizes the window, GTK allocates the
    // notebook its new size within place() itself, and a strip of labels fitted to the old,
    // wider notebook would not fit it.
    fitTabLabels(fitted.layout.tabNotebook.width);
    place(tabNotebook, fitted.layout.tabNotebook);
    place(controlNotebook, fitted.layout.controlNotebook);
    place(exitFullscreenButton, fitted.layout.exitFullscreenButton);
    layingOutPanes = false;
}

void LumbrelFrm::ShowSplashScreen() {
    quarvel::ensureImageHandlers();
    const wxString path = quarvel::companionFile(quarvel::kSplashFileName);
    if (wxFileExists(path)) {
        wxLogNull quiet; // an unreadable image is no reason for a message
        wxBitmap bitmap;
        if (bitmap.LoadFile(path, wxBITMAP_TYPE_PNG) && bitmap.IsOk())
            new wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 4000, nullptr, wxID_ANY,
                               wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    }
    wxYield();
}

void LumbrelFrm::forgetTitleFileNoTabHolds() {
    const wxString named = GetTitle();
    if (tearingDown || named == kProgramTitle) return;
    for (size_t page = 0; page < tabNotebook->GetPageCount(); ++page) {
        auto* tab = dynamic_cast<TablatureControl*>(tabNotebook->GetPage(page));
        // The title shows the path on one line.
        if (tab && quarvel::oneLine(tab->getContext()->getFilename()) == named) return;
    }
    SetTitle(kProgramTitle);
}

void LumbrelFrm::setResultLabels(int globalScore, int tablatureScore) {
    const quarvel::ResultTexts texts = quarvel::resultTexts(globalScore, tablatureScore);
    globalScoreValue->SetLabel(texts.globalScore);
    tablatureScoreValue->SetLabel(texts.tablatureScore);
    difficultyValue->SetLabel(texts.difficulty);
    layoutResultTexts();
}
