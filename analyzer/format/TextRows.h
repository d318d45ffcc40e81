#pragma once
// Texts cut into the rows a read-only viewer shows. The viewer asks only for the rows in
// sight, so a text of many megabytes opens at once; the rows are found in one pass over
// the text's UTF-8 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

namespace quarvel::analyzer {

class TextRows {
public:
    virtual ~TextRows() = default;
    virtual std::size_t count() const = 0;
    // Row index without its line break; index < count().
    virtual wxString row(std::size_t index) const = 0;
};

// A text broken at its line breaks (CR LF, LF or a lone CR), with lines longer than
// maxChars characters wrapped after the last blank within the limit, or at the limit when
// the row has no blank.
class WrappedTextRows final : public TextRows {
public:
    WrappedTextRows(const wxString& text, std::size_t maxChars);
    WrappedTextRows(std::string utf8, std::size_t maxChars);

    std::size_t count() const override { return rows_.size(); }
    wxString row(std::size_t index) const override;

private:
    struct Span {
        std::uint32_t begin;
        std::uint32_t end;
    };
    void wrap(std::size_t maxChars);

    std::string text_;
    std::vector<Span> rows_;
};

// Bytes in hexadecimal ("%02x " each), bytesPerRow to a row: the hexadecimal run wrapped
// at a fixed width, made row by row as the viewer asks.
class HexRows final : public TextRows {
public:
    HexRows(std::string bytes, std::size_t bytesPerRow);

    std::size_t count() const override;
    wxString row(std::size_t index) const override;

private:
    std::string bytes_;
    std::size_t perRow_;
};

} // namespace quarvel::analyzer
