// Tabs and tree: New, page change, Close, Close all, selection in the tree, Ctrl+Tab.
#include <wx/clntdata.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "app/LumbrelFrm.h"
#include "app/ModalDialogWatch.h"
#include "app/TabLabel.h"
#include "platform/NotebookTabTip.h"
#include "platform/OneLine.h"
#include "tabview/gui/TablatureControl.h"

namespace {
const char* const kEmptyTabName = "Empty tablature";
}

void LumbrelFrm::Mnunew1167Click(wxCommandEvent&) {
    currentTab = new TablatureControl(tabNotebook, -1, wxPoint(0, 0), wxSize(520, 420));
    // The notebook decides the page's size, which on small screens is below 520 x 420; GTK
    // takes a page's current size as the least it needs and complains when it gets less.
    currentTab->SetMinSize(wxSize(1, 1));
    currentTab->SetSize(wxSize(1, 1));
    currentTab->DragAcceptFiles(true);
    currentTab->Bind(wxEVT_DROP_FILES, &LumbrelFrm::OnDragAndDrop, this);
    currentTab->setTreeID(treeCtrl->AppendItem(treeCtrl->GetRootItem(), kEmptyTabName));
    tabNotebook->AddPage(currentTab, kEmptyTabName, false);
    setTabLabel(currentTab, kEmptyTabName);
    tabNotebook->ChangeSelection(tabNotebook->GetPageCount() - 1);
    setResultLabels(-1, -1);
    showCurrentTabInTree();
}

namespace {
// The whole label of a notebook page, as setTabLabel keeps it with the page; the text the
// page shows when nothing is kept.
wxString wholeLabelOf(const wxNotebook* notebook, size_t page) {
    const auto* label = dynamic_cast<const wxStringClientData*>(notebook->GetPage(page)->GetClientObject());
    return label ? label->GetData() : notebook->GetPageText(page);
}
} // namespace

void LumbrelFrm::setTabLabel(TablatureControl* tab, const wxString& label) {
    const int page = tabNotebook->FindPage(tab);
    if (page == wxNOT_FOUND) return;
    tab->SetClientObject(new wxStringClientData(label));
    showTabLabel(static_cast<size_t>(page), tabNotebook->GetSize().x);
}

wxString LumbrelFrm::tabLabel(const TablatureControl* tab) const {
    const int page = tabNotebook->FindPage(tab);
    return page == wxNOT_FOUND ? wxString() : wholeLabelOf(tabNotebook, static_cast<size_t>(page));
}

void LumbrelFrm::showTabLabel(size_t page, int notebookWidth) {
    // A tab wider than the strip leaves GTK no room for the others: it complains and
    // shows the other tabs without labels.
    wxWindow* tab = tabNotebook->GetPage(page);
    const wxString label = quarvel::oneLine(wholeLabelOf(tabNotebook, page));
    const wxString shown = quarvel::tabLabelShown(label, notebookWidth,
                                                  [this](const wxString& text) { return tabNotebook->GetTextExtent(text).x; });
    if (tabNotebook->GetPageText(page) != shown) tabNotebook->SetPageText(page, shown);
    quarvel::setNotebookTabTip(tabNotebook, tab, shown == label ? wxString() : label);
}

void LumbrelFrm::fitTabLabels(int notebookWidth) {
    if (tearingDown || !tabNotebook || notebookWidth == tabLabelsWidth) return;
    tabLabelsWidth = notebookWidth;
    for (size_t page = 0; page < tabNotebook->GetPageCount(); ++page) showTabLabel(page, notebookWidth);
}

void LumbrelFrm::showCurrentTabInTree() {
    // The tree's selection follows the current tab. A tree left without a selection (its
    // node was deleted) selects an item by itself at the next idle time, which would
    // switch tabs behind the user's back.
    if (tearingDown || !currentTab || !currentTab->getTreeID().IsOk()) return;
    if (treeCtrl->GetSelection() == currentTab->getTreeID()) return;
    selectingInTree = true;
    treeCtrl->SelectItem(currentTab->getTreeID());
    selectingInTree = false;
}

void LumbrelFrm::takeSelectedPageAsCurrent() {
    if (tearingDown || !tabNotebook) return;
    currentTab = dynamic_cast<TablatureControl*>(tabNotebook->GetCurrentPage());
    if (currentTab) setResultLabels(currentTab->getGlobalScore(), currentTab->getTablatureScore());
    showCurrentTabInTree();
    // Closing tabs lands here: the file of the last conversion may have gone with them.
    forgetTitleFileNoTabHolds();
}

bool LumbrelFrm::isTabSwitchingLocked() const {
    return busyDepth > 0 || (modalWatch && modalWatch->anyOpen());
}

void LumbrelFrm::notebookPageChanged(wxBookCtrlEvent& event) {
    // Both notebooks carry this id; only the tab notebook's selection counts.
    if (!isTabSwitchingLocked()) {
        takeSelectedPageAsCurrent();
    } else if (event.GetEventObject() == tabNotebook) {
        // A conversion writes into the tab it started on, and a modal dialog belongs to the
        // tab it was opened for: the page of the current tab comes back. (GTK switches
        // pages even when the changing event is vetoed.)
        CallAfter([this] {
            const int page = currentTab ? tabNotebook->FindPage(currentTab) : wxNOT_FOUND;
            if (page != wxNOT_FOUND && page != tabNotebook->GetSelection()) tabNotebook->ChangeSelection(page);
        });
    }
    event.Skip();
}

void LumbrelFrm::Mnuclose1171Click(wxCommandEvent&) {
    const int selected = tabNotebook->GetSelection();
    auto* closing = dynamic_cast<TablatureControl*>(selected == wxNOT_FOUND ? nullptr : tabNotebook->GetPage(selected));
    if (!closing) return;
    // Unsaved work goes only when the user says so, as when quitting.
    if (confirmReplacing(closing)) removeTab(closing);
}

void LumbrelFrm::removeTab(TablatureControl* tab) {
    const int page = tabNotebook->FindPage(tab);
    if (page == wxNOT_FOUND) return;
    const wxTreeItemId node = tab->getTreeID();
    if (tabNotebook->GetPageCount() < 2) {
        addTab();
        tabNotebook->DeletePage(0);
    } else {
        tabNotebook->DeletePage(page);
    }
    // The notebook has selected a neighbour; the toolkit does not always say so.
    takeSelectedPageAsCurrent();

    if (node.IsOk()) {
        const wxTreeItemId parent = treeCtrl->GetItemParent(node);
        if (parent.IsOk() && parent != treeCtrl->GetRootItem() && treeCtrl->GetChildrenCount(parent, false) == 1)
            treeCtrl->Delete(parent); // a file node goes with its last track
        else
            treeCtrl->Delete(node);
    }
    showCurrentTabInTree();
}

void LumbrelFrm::selectTab(TablatureControl* tab) {
    const int page = tabNotebook->FindPage(tab);
    if (page == wxNOT_FOUND) return;
    if (page != tabNotebook->GetSelection()) tabNotebook->ChangeSelection(page);
    takeSelectedPageAsCurrent();
}

void LumbrelFrm::Mnucloseall1172Click(wxCommandEvent& event) {
    const wxArrayString unsaved = unsavedTablatureNames();
    if (!unsaved.empty() && !confirmDiscardingUnsaved(unsaved, false)) return;
    for (int page = static_cast<int>(tabNotebook->GetPageCount()) - 1; page >= 1; --page) tabNotebook->DeletePage(page);
    treeCtrl->DeleteChildren(treeCtrl->GetRootItem());
    Mnunew1167Click(event);
    tabNotebook->DeletePage(0);
    takeSelectedPageAsCurrent();
}

void LumbrelFrm::treeItemDeleted(wxTreeEvent& event) {
    // Deleting the selected node leaves the tree without a selection, and at idle time
    // it would pick a node by itself (and so switch tabs). Whoever deletes nodes may
    // re-place the tab's node first: the tree shows the current tab once they are done.
    if (!tearingDown) CallAfter([this] { showCurrentTabInTree(); });
    event.Skip();
}

void LumbrelFrm::treeSelectionChanged(wxTreeEvent& event) {
    if (tearingDown || selectingInTree) return;
    if (isTabSwitchingLocked()) {
        // The tree follows the tab again once the conversion or dialog is over.
        CallAfter([this] {
            if (!isTabSwitchingLocked()) showCurrentTabInTree();
        });
        return;
    }
    // Nobody can click the hidden root: the tree selects it by itself at idle time when
    // the selected node was deleted. The tree then shows the current tab again.
    if (event.GetItem() == treeCtrl->GetRootItem()) {
        CallAfter([this] { showCurrentTabInTree(); });
        return;
    }
    selectTabOfTreeNode(event.GetItem());
}

void LumbrelFrm::selectTabOfTreeNode(const wxTreeItemId& node) {
    for (wxTreeItemId x = node; x.IsOk();) {
        for (size_t page = 0; page < tabNotebook->GetPageCount(); ++page) {
            auto* tab = dynamic_cast<TablatureControl*>(tabNotebook->GetPage(page));
            if (tab && tab->getTreeID() == x) {
                tabNotebook->ChangeSelection(page);
                currentTab = tab;
                treeCtrl->SetFocus();
                return;
            }
        }
        // A file node stands for the tab of its first track.
        wxTreeItemIdValue cookie;
        x = treeCtrl->ItemHasChildren(x) ? treeCtrl->GetFirstChild(x, cookie) : wxTreeItemId();
    }
}

void LumbrelFrm::advanceTabSelection() {
    if (isTabSwitchingLocked()) return;
    tabNotebook->AdvanceSelection(true);
    takeSelectedPageAsCurrent();
}

void LumbrelFrm::handleNotebookKeyDown(wxKeyEvent& event) {
    if (wxGetKeyState(WXK_CONTROL)) advanceTabSelection();
    event.Skip();
}
