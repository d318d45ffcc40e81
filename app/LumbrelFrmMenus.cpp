// The tool bar and the menus of the main frame.
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/LumbrelFrm.h"
#include "resources/Images.h"

namespace {

// One tool bar button: the tool's own id, the menu command whose picture it borrows, its text and
// tooltip, and how many separators follow it.
struct ToolRow {
    int id;
    int pictureOf; // the menu command whose picture the tool shows
    const char* label;
    const char* shortHelp;
    // In the table below this count is 0, 1 or 2, and it groups the buttons visually.
    int separatorsAfter;
};

// The order of rows is the left-to-right order of the buttons. Only the quick-open tool has a text
// label, and the others show just their picture. Because each picture is looked up by the menu id,
// a tool and its menu item always look the same.
const ToolRow kTools[] = {
    {LumbrelFrm::ID_TOOL_NEW, LumbrelFrm::ID_MNU_NEW, "", "New page (Ctrl+N)", 0},
    {LumbrelFrm::ID_TOOL_CLOSE, LumbrelFrm::ID_MNU_CLOSE, "", "Close current tab (Ctrl+X)", 0},
    {LumbrelFrm::ID_TOOL_OPEN_MIDI, LumbrelFrm::ID_MNU_OPEN_MIDI, "", "Open a MIDI file... (Ctrl+O)", 0},
    {LumbrelFrm::ID_TOOL_QUICK_OPEN, LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI, "Open MIDI",
     "Open a MIDI file using the default instrument... (Ctrl+Shift+O)", 2},
    {LumbrelFrm::ID_TOOL_SAVE, LumbrelFrm::ID_MNU_SAVE_TABLATURE, "", "Save tablature (Ctrl+S)", 0},
    {LumbrelFrm::ID_TOOL_LOAD, LumbrelFrm::ID_MNU_LOAD_TABLATURE, "", "Load tablature (Ctrl+L)", 2},
    {LumbrelFrm::ID_TOOL_RECALCULATE, LumbrelFrm::ID_MNU_QUICK_RECALCULATE, "", "Quick re-calculate tablature (Ctrl-R)", 2},
    {LumbrelFrm::ID_TOOL_PRINT, LumbrelFrm::ID_MNU_PRINT, "", "Print current tablature (Ctrl+P)", 2},
    {LumbrelFrm::ID_TOOL_PREFERENCES, LumbrelFrm::ID_MNU_PREFERENCES, "", "Preferred starting position", 0},
    {LumbrelFrm::ID_TOOL_OUT_OF_RANGE, LumbrelFrm::ID_MNU_OUT_OF_RANGE, "", "Convert out-of-range notes", 1},
    {LumbrelFrm::ID_TOOL_LYRICS, LumbrelFrm::ID_MNU_LYRICS, "", "Show lyrics for the current score", 2},
    {LumbrelFrm::ID_TOOL_TRANSPOSE, LumbrelFrm::ID_MNU_TRANSPOSE, "", "Transpose score...", 2},
    {LumbrelFrm::ID_TOOL_SCORE_PROPERTIES, LumbrelFrm::ID_MNU_SCORE_PROPERTIES, "", "Score properties", 0},
    {LumbrelFrm::ID_TOOL_MIDI_ANALYZER, LumbrelFrm::ID_MNU_MIDI_ANALYZER, "", "Open the MIDI Analyzer...", 2},
    {LumbrelFrm::ID_TOOL_ISOLATE, LumbrelFrm::ID_MNU_ISOLATE, "", "Isolate part of the tablature to a new tab...", 0},
    {LumbrelFrm::ID_TOOL_SPLIT, LumbrelFrm::ID_MNU_SPLIT, "", "Split tablature into equal parts...", 2},
    {LumbrelFrm::ID_TOOL_CHANGE_INSTRUMENT, LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT, "",
     "Change the current instrument...", 0},
};

// The value -1 marks a separator row, so no real menu item can use -1 as its id in these tables.
constexpr int kSeparator = -1;

struct MenuRow {
    int id; // kSeparator for a separator
    const char* text;
};

// An item is given its picture when resources has one for its id.
void appendItems(wxMenu* menu, std::initializer_list<MenuRow> rows) {
    for (const MenuRow& row : rows) {
        if (row.id == kSeparator) {
            menu->AppendSeparator();
            continue;
        }
        // A picture is looked up for every item; when none exists for an id, IsOk is false and the
        // item is appended as plain text.
        const wxBitmap picture = quarvel::menuImage(row.id);
        if (picture.IsOk()) {
            // The item is built by hand so that its bitmap is set before Append, because a bitmap
            // given to a menu item after it joins a menu is not reliably shown.
            auto* item = new wxMenuItem(menu, row.id, row.text, "", wxITEM_NORMAL);
            item->SetBitmap(picture);
            menu->Append(item);
        } else {
            menu->Append(row.id, row.text, "", wxITEM_NORMAL);
        }
    }
}

} // namespace

void LumbrelFrm::createToolBar() {
    // The bar has a fixed place and size at the top left of the frame.
    toolBar = new wxToolBar(this, ID_TOOLBAR, wxPoint(0, 0), wxSize(1105, 26), wxSIMPLE_BORDER);
    // The picture size is set before any tool is added, so every button is laid out for 18 by 18
    // pictures.
    toolBar->SetToolBitmapSize(wxSize(18, 18));
    for (const ToolRow& tool : kTools) {
        toolBar->AddTool(tool.id, tool.label, quarvel::menuImage(tool.pictureOf), wxNullBitmap, wxITEM_NORMAL,
                         tool.shortHelp, "");
        // For example, the quick-open row carries 2 here, so two separators come after it and
        // before the save button.
        for (int i = 0; i < tool.separatorsAfter; ++i) toolBar->AddSeparator();
    }
}

// Submenus are built before the menus that hold them, and each menu is complete before it joins
// the bar. The text after a tab character in an item, such as Ctrl+N, is the accelerator that
// wxWidgets reads from the label.
void LumbrelFrm::createMenus() {
    menuBar = new wxMenuBar();

    // The export submenu must exist before the File menu, which attaches it between Print and
    // Close.
    auto* exportMenu = new wxMenu();
    appendItems(exportMenu, {{ID_MNU_EXPORT_PTB, "Power Tab (.ptb)"},
                             {kSeparator, ""},
                             {ID_MNU_EXPORT_PDF, "Adobe (.pdf)"},
                             {kSeparator, ""},
                             {ID_MNU_EXPORT_PNG, ".png"},
                             {ID_MNU_EXPORT_JPEG, ".jpeg"},
                             {ID_MNU_EXPORT_BMP, ".bmp"},
                             {ID_MNU_EXPORT_XPM, ".xpm"},
                             {ID_MNU_EXPORT_PCX, ".pcx"},
                             {kSeparator, ""},
                             {ID_MNU_EXPORT_PNM, ".pnm"}});

    auto* fileMenu = new wxMenu();
    appendItems(fileMenu, {{ID_MNU_NEW, "New\tCtrl+N"},
                           {kSeparator, ""},
                           {ID_MNU_OPEN_MIDI, "Open MIDI file...\tCtrl+O"},
                           {ID_MNU_QUICK_OPEN_MIDI, "Quick open MIDI file...\tCtrl+Shift+O"},
                           {kSeparator, ""},
                           {ID_MNU_LOAD_TABLATURE, "Load tablature...\tCtrl+L"},
                           {kSeparator, ""},
                           {ID_MNU_SAVE_TABLATURE, "Save tablature...\tCtrl+S"},
                           {kSeparator, ""},
                           {ID_MNU_PRINT, "Print...\tCtrl+P"},
                           {kSeparator, ""}});
    // The File menu is filled in two runs around this line, because a submenu entry takes its own
    // Append and does not fit a MenuRow.
    fileMenu->Append(ID_MNU_EXPORT, "Export", exportMenu);
    appendItems(fileMenu, {{kSeparator, ""},
                           {ID_MNU_CLOSE, "Close\tCtrl+X"},
                           {ID_MNU_CLOSE_ALL, "Close all\tCtrl+Alt+X"},
                           {kSeparator, ""},
                           {ID_MNU_EXIT, "Exit\tCtrl+Q"}});

    auto* viewMenu = new wxMenu();
    appendItems(viewMenu, {{ID_MNU_FULLSCREEN, "Fullscreen"}});

    auto* actionsMenu = new wxMenu();
    appendItems(actionsMenu, {{ID_MNU_CHOOSE_TRACK, "Choose another track"},
                              {ID_MNU_QUICK_RECALCULATE, "Quick re-calculate tablature\tCtrl+R"},
                              {kSeparator, ""},
                              {ID_MNU_ISOLATE, "Isolate part of the tablature..."},
                              {ID_MNU_SPLIT, "Split tablature..."},
                              {kSeparator, ""},
                              {ID_MNU_CHANGE_INSTRUMENT, "Change instrument..."}});

    auto* toolsMenu = new wxMenu();
    appendItems(toolsMenu, {{ID_MNU_TRANSPOSE, "Transpose"}, {kSeparator, ""}, {ID_MNU_MIDI_ANALYZER, "MIDI Analyzer..."}});

    auto* scoreMenu = new wxMenu();
    appendItems(scoreMenu, {{ID_MNU_SCORE_PROPERTIES, "Score properties..."}, {kSeparator, ""}, {ID_MNU_LYRICS, "Lyrics..."}});

    auto* optionsMenu = new wxMenu();
    appendItems(optionsMenu, {{ID_MNU_OUT_OF_RANGE, "Out-of-range notes..."},
                              {kSeparator, ""},
                              {ID_MNU_PREFERENCES, "Preferred starting position..."}});

    auto* manualMenu = new wxMenu();
    appendItems(manualMenu, {{ID_MNU_ENGLISH, "English"}, {ID_MNU_FRENCH, "Francais"}, {ID_MNU_DEUTSCH, "Deutsch"}});
    auto* helpMenu = new wxMenu();
    // The three language items sit in their own submenu, whose entry comes first in Help.
    helpMenu->Append(ID_MNU_USER_MANUAL, "User manual...", manualMenu);
    appendItems(helpMenu,
                {{kSeparator, ""}, {ID_MNU_WEBSITE, "Quarvel website..."}, {kSeparator, ""}, {ID_MNU_ABOUT, "About..."}});

    // The order of these calls is the order of the menus on the bar from left to right.
    menuBar->Append(fileMenu, "File");
    menuBar->Append(viewMenu, "View");
    menuBar->Append(actionsMenu, "Actions");
    menuBar->Append(toolsMenu, "Tools");
    menuBar->Append(scoreMenu, "Score");
    menuBar->Append(optionsMenu, "Options");
    menuBar->Append(helpMenu, "Help");
    // Once the bar is set, the frame owns it and every menu appended to it, so none of these
    // pointers is freed here.
    SetMenuBar(menuBar);
}
