/*
 * Shows a TextRows source in a virtual report list. show stores the rows, widens the single column
 * to usableWidth and sets the item count, and the list then calls OnGetItemText for each row it
 * draws. charsPerRow turns the view's width and font into the row length given to WrappedTextRows
 * and HexRows, and onKey adds select-all and copy.
 */
#include "analyzer/TextRowsView.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/settings.h>

#include "platform/Utf8Text.h"

using quarvel::analyzer::HexRows;
using quarvel::analyzer::TextRows;
using quarvel::analyzer::WrappedTextRows;

TextRowsView::TextRowsView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const wxString& name)
    : wxListCtrl(parent, id, pos, size, wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxBORDER_SUNKEN,
                 wxDefaultValidator, name) {
    InsertColumn(0, wxString());
    Bind(wxEVT_KEY_DOWN, &TextRowsView::onKey, this);
}

int TextRowsView::usableWidth() const {
    // Room for the vertical scroll bar and the row's own padding.
    const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    // GetMetric reports -1 when it cannot answer, hence the floor at 0. With a 400-pixel client
    // area and a 17-pixel scroll bar, the result is 400 - 17 - 12 = 371; it never drops below 8.
    return std::max(8, GetClientSize().x - scrollBar - 12);
}

std::size_t TextRowsView::charsPerRow(const wxString& sample) const {
    const wxFont font = GetFont();
    if (font.IsFixedWidth()) {
        const int width = GetTextExtent("0000000000").x;
        // The width of ten zeros gives the per-character width: with 371 usable pixels and 80 for
        // the ten, 3710 / 80 gives 46.
        return std::max<std::size_t>(1, static_cast<std::size_t>(usableWidth() * 10 / std::max(1, width)));
    }
    // Proportional text: the mean width of the sample's characters (the alphabet's when
    // there is none), a little widened so that rows seldom reach past the edge.
    wxString measured = sample.Left(2000);
    measured.Replace("\r", "");
    measured.Replace("\n", "");
    // A sample shorter than 16 characters once line breaks are removed is too short to average, so
    // the alphabet is measured instead.
    if (measured.length() < 16) measured = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const double mean = static_cast<double>(GetTextExtent(measured).x) / static_cast<double>(measured.length());
    // A mean of 7 pixels widened by 1.08 becomes 7.56, so 371 pixels hold 49 characters.
    return std::max<std::size_t>(1, static_cast<std::size_t>(usableWidth() / (std::max(1.0, mean) * 1.08)));
}

void TextRowsView::showText(const wxString& text) {
    show(std::make_unique<WrappedTextRows>(text, charsPerRow(text.Left(2000))));
}

void TextRowsView::showText(std::string utf8) {
    std::size_t n = std::min<std::size_t>(utf8.size(), 2000);
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;  // whole characters
    const wxString sample = quarvel::textFromUtf8(utf8.data(), n);
    show(std::make_unique<WrappedTextRows>(std::move(utf8), charsPerRow(sample)));
}

void TextRowsView::showHex(std::string bytes) {
    // Three characters per byte, so 46 characters give 15 bytes per row.
    show(std::make_unique<HexRows>(std::move(bytes), std::max<std::size_t>(1, charsPerRow() / 3)));
}

void TextRowsView::show(std::unique_ptr<TextRows> rows) {
    rows_ = std::move(rows);
    SetColumnWidth(0, usableWidth());
    // Capped at 0x7FFFFFFF because the count passes through long, which may be 32 bits wide.
    SetItemCount(static_cast<long>(std::min<std::size_t>(rows_->count(), 0x7FFFFFFF)));
    Refresh();
}

wxString TextRowsView::OnGetItemText(long item, long) const {
    return item >= 0 ? rowText(static_cast<std::size_t>(item)) : wxString();
}

void TextRowsView::onKey(wxKeyEvent& event) {
    if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'A') {
        // Item -1 applies the state to every row.
        SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return;
    }
    if (event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'C' || event.GetKeyCode() == WXK_INSERT)) {
        copySelection();
        return;
    }
    event.Skip();
}

void TextRowsView::copySelection() {
    wxString text;
    bool first = true;
    for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        if (!first) text += '\n';
        text += rowText(static_cast<std::size_t>(item));
        first = false;
    }
    // With nothing selected, or a clipboard that cannot be opened, the clipboard is left as it
    // was; once SetData is called, the clipboard owns the data object.
    if (first || !wxTheClipboard->Open()) return;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
