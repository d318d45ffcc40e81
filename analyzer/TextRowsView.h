#pragma once
// A read-only text box for texts of any length: a virtual list that asks for the rows in
// sight only, so megabytes of lyrics or proprietary data open at once. The text is wrapped
// to the view's width; Ctrl+A selects every row and Ctrl+C copies the selected ones.
#include <memory>
#include <string>

#include <wx/listctrl.h>

#include "analyzer/format/TextRows.h"

class TextRowsView : public wxListCtrl {
public:
    TextRowsView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name);

    // The text, wrapped at blanks to the view's width.
    void showText(const wxString& text);
    void showText(std::string utf8);
    // Bytes as two hexadecimal digits and a blank each, as many to a row as fit.
    void showHex(std::string bytes);

    std::size_t rowCount() const { return rows_ ? rows_->count() : 0; }
    wxString rowText(std::size_t row) const { return rows_ && row < rows_->count() ? rows_->row(row) : wxString(); }
    // The characters that fit in a row: measured in the view's font on the first part of
    // the text (a fixed-width font needs no sample).
    std::size_t charsPerRow(const wxString& sample = wxString()) const;

protected:
    wxString OnGetItemText(long item, long column) const override;
    // The view scrolls: it needs no more than room for a few rows.
    wxSize DoGetBestClientSize() const override { return wxSize(GetCharWidth() * 8, GetCharHeight() * 3); }

private:
    void show(std::unique_ptr<quarvel::analyzer::TextRows> rows);
    int usableWidth() const;
    void onKey(wxKeyEvent& event);
    void copySelection();

    std::unique_ptr<quarvel::analyzer::TextRows> rows_;
};
