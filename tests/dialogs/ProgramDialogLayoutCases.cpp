// The out-of-range, unsaved-tablatures, About, General Info, score properties, Power Tab
// warning and welcome dialogs in the layout test.
#include <vector>

#include <wx/dialog.h>

#include "app/AppSettings.h"
#include "dialogs/AboutDlgDlg.h"
#include "dialogs/GeneralInfoDlg.h"
#include "dialogs/ImpossibleSettingsFrm.h"
#include "dialogs/PTBWarningDlg.h"
#include "dialogs/ScoreOptionsFrm.h"
#include "dialogs/WelcomeFullDlg.h"
#include "dialogs/userSavePromptFrm.h"
#include "tests/dialogs/LayoutCases.h"

namespace {
// One AppSettings shared by every case, built on first use and kept for the rest of the run.
AppSettings& settings() {
    static AppSettings s;
    return s;
}
// Builds count distinct names numbered from 1, for example "Acoustic Guitar (steel) 1" for the
// first.
std::vector<wxString> names(int count) {
    std::vector<wxString> out;
    for (int i = 0; i < count; ++i) out.push_back(wxString::Format("Acoustic Guitar (steel) %d", i + 1));
    return out;
}
// Output targets shared by the cases; at namespace scope they outlive every dialog that writes to
// them.
bool flag;
wxString outText;
} // namespace

QUARVEL_LAYOUT_CASE(ImpossibleSettings, "ImpossibleSettingsFrm", [] { return new ImpossibleSettingsFrm(nullptr, &settings()); });
// The names live in a static inside the lambda, so the array passed by pointer outlives the
// dialog. Three names and 300 names give the short and the long form of the prompt.
QUARVEL_LAYOUT_CASE(SavePromptFew, "userSavePromptFrm (3 names)", [] { static auto n = names(3); return new userSavePromptFrm(nullptr, 3, n.data(), &flag); });
// The same three names, with the Close purpose and an explicit caption, system-menu and close-box
// style.
QUARVEL_LAYOUT_CASE(SavePromptClose, "userSavePromptFrm (closing, 3 names)", [] { static auto n = names(3); return new userSavePromptFrm(nullptr, 3, n.data(), &flag, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, userSavePromptFrm::Purpose::Close); });
QUARVEL_LAYOUT_CASE(SavePromptMany, "userSavePromptFrm (300 names)", [] { static auto n = names(300); return new userSavePromptFrm(nullptr, 300, n.data(), &flag); });
QUARVEL_LAYOUT_CASE(About, "AboutDlgDlg", [] { return new AboutDlgDlg(nullptr); });
QUARVEL_LAYOUT_CASE(GeneralInfo, "GeneralInfoDlg", [] { return new GeneralInfoDlg(nullptr); });
QUARVEL_LAYOUT_CASE(ScoreOptions, "ScoreOptionsFrm", [] { return new ScoreOptionsFrm(nullptr, "Title", "Track", "Guitar (6 strings)", "Standard tuning - EADGBE", "", &outText, &outText); });
QUARVEL_LAYOUT_CASE(PTBWarning, "PTBWarningDlg", [] { return new PTBWarningDlg(nullptr, &flag); });
QUARVEL_LAYOUT_CASE(Welcome, "WelcomeFullDlg", [] { return new WelcomeFullDlg(nullptr, &flag); });
