#include "dialogs/userSavePromptFrm.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "platform/Ellipsis.h"
#include "platform/OneLine.h"

wxBEGIN_EVENT_TABLE(userSavePromptFrm, wxDialog)
    EVT_CLOSE(userSavePromptFrm::OnClose)
    EVT_BUTTON(userSavePromptFrm::ID_CANCEL, userSavePromptFrm::WxButton2Click)
    EVT_BUTTON(userSavePromptFrm::ID_OK, userSavePromptFrm::WxButton1Click)
wxEND_EVENT_TABLE()

namespace {
// Room the window manager's frame and a panel of the desktop may take from the screen.
constexpr int kScreenReserve = 80;
constexpr int kFewestListLines = 4;
// The widest a name's line grows, in design pixels (about a hundred characters), before it
// is shortened; the screen may allow less.
constexpr int kWidestNameLine = 600;
// A list's border and its rows' padding beside its scroll bar.
constexpr int kListPadding = 16;
} // namespace

userSavePromptFrm::userSavePromptFrm(wxWindow* parent, int count_, const wxString* names_, bool* quitOut_, int id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                                     Purpose purpose)
    : wxDialog(parent, id, title, pos, size, style), count(std::max(0, count_)), names(names_), quitOut(quitOut_) {
    CreateGUIControls(purpose);
}

userSavePromptFrm::~userSavePromptFrm() = default;

void userSavePromptFrm::CreateGUIControls(Purpose purpose) {
    const quarvel::DialogLayout layout(this);
    const wxString question = purpose == Purpose::Close
                                  ? "Are you sure you want to close? The following tablatures"
                                  : "Are you sure you want to quit? The following tablatures";
    const int n = count;
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(368, 18 * n + 167), wxNO_BORDER | wxTAB_TRAVERSAL,
                        "panel");
    WxStaticText1 = new wxStaticText(panel, ID_TEXT1, question, layout.pos(22, 18), wxDefaultSize, 0, "WxStaticText1");
    WxStaticText2 = new wxStaticText(panel, ID_TEXT2, "are unsaved:", layout.pos(22, 35), wxDefaultSize, 0,
                                     "WxStaticText2");
    layout.place(WxStaticText1, 22, 18);
    layout.place(WxStaticText2, 22, 35);
    const int namesTop = std::max(layout.pos(0, 53).y, WxStaticText2->GetRect().GetBottom() + 1);

    // One line per name while they all fit on the screen with the buttons below them.
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(this) == wxNOT_FOUND ? 0u
                                                                                   : wxDisplay::GetFromWindow(this))
                              .GetClientArea();
    const int lineHeight = std::max(layout.pos(0, 18).y, GetCharHeight() + 2);
    const int belowNames = layout.pos(0, 14 + 29 + 8).y;
    const int linesThatFit = std::max(kFewestListLines, (screen.height - kScreenReserve - namesTop - belowNames) / lineHeight);
    // Each name on one line: as wide as the design, wider for a longer name up to about a
    // hundred characters, never wider than the screen leaves. Past that it is shortened at
    // its cut end, its whole text in the tooltip. A list's scroll bar and frame come off it.
    const int namesLeft = layout.pos(25, 0).x;
    const bool asList = n > linesThatFit;
    const int designedRoom = layout.pos(368 - 25 - 22, 0).x;
    const int screenRoom = screen.width - kScreenReserve - namesLeft - layout.pos(quarvel::DialogLayout::kMargin, 0).x;
    const int lineRoom = std::max(designedRoom, std::min(layout.pos(kWidestNameLine, 0).x, screenRoom)) -
                         (asList ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + kListPadding : 0);
    const quarvel::TextWidthOf widthOf = [this](const wxString& text) { return panel->GetTextExtent(text).x; };
    const wxString bullet = "- ";
    const int nameRoom = lineRoom - widthOf(bullet);
    std::vector<wxString> whole(static_cast<size_t>(n)), shown(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        whole[i] = quarvel::oneLine(names[i]);
        shown[i] = quarvel::shortenedToFit(whole[i], nameRoom, widthOf);
    }
    int namesBottom = namesTop;
    if (!asList) {
        for (int i = 0; i < n; ++i) {
            auto* line = new wxStaticText(panel, ID_NAME, bullet + wxControl::EscapeMnemonics(shown[i]),
                                          wxPoint(namesLeft, namesTop + lineHeight * i), wxDefaultSize, 0,
                                          "WxStaticqscqText2");
            if (shown[i] != whole[i]) line->SetToolTip(whole[i]);
            namesBottom = std::max(namesBottom, line->GetRect().GetBottom() + 1);
        }
        namesBottom = std::max(namesBottom, namesTop + lineHeight * n);
    } else {
        wxArrayString lines;
        for (int i = 0; i < n; ++i) lines.Add(bullet + shown[i]);
        nameList_ = new wxListBox(panel, ID_NAME_LIST, wxPoint(namesLeft, namesTop), wxDefaultSize, lines,
                                  wxLB_SINGLE | wxLB_NEEDED_SB, wxDefaultValidator, "WxStaticqscqText2");
        const int width = std::max(nameList_->GetBestSize().x, designedRoom);
        nameList_->SetSize(width, lineHeight * (linesThatFit - 1));
        namesBottom = nameList_->GetRect().GetBottom() + 1;
    }

    const int buttonsY = namesBottom + layout.pos(0, 14).y;
    WxButton1 = new wxButton(panel, ID_OK, "OK", wxPoint(layout.pos(257, 0).x, buttonsY), layout.size(92, 29), 0,
                             wxDefaultValidator, "WxButton1");
    WxButton2 = new wxButton(panel, ID_CANCEL, "Cancel", wxPoint(layout.pos(153, 0).x, buttonsY), layout.size(92, 29),
                             0, wxDefaultValidator, "WxButton2");
    for (wxButton* button : {WxButton2, WxButton1}) {
        const wxSize best = button->GetBestSize();
        button->SetSize(std::max(best.x, button->GetSize().x), std::max(best.y, button->GetSize().y));
    }
    if (WxButton1->GetPosition().x <= WxButton2->GetRect().GetRight())
        WxButton1->Move(WxButton2->GetRect().GetRight() + layout.pos(12, 0).x, buttonsY);

    SetTitle("Unsaved tablatures");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    // With the list, its height has replaced the lines in the design height.
    layout.fit(this, panel, 357, 18 * (nameList_ ? 0 : n) + 99);
}

wxArrayString userSavePromptFrm::shownLines() const {
    if (nameList_) return nameList_->GetStrings();
    wxArrayString lines;
    for (const wxWindow* child : panel->GetChildren())
        if (child->GetId() == ID_NAME) lines.Add(static_cast<const wxControl*>(child)->GetLabelText());
    return lines;
}

void userSavePromptFrm::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void userSavePromptFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void userSavePromptFrm::WxButton1Click(wxCommandEvent&) {
    if (quitOut) *quitOut = true;
    finish(wxID_OK);
}

void userSavePromptFrm::WxButton2Click(wxCommandEvent&) {
    if (quitOut) *quitOut = false;
    finish(wxID_CANCEL);
}
