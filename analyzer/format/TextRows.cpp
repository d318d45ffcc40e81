#include "analyzer/format/TextRows.h"

#include <algorithm>
#include <utility>

#include "analyzer/format/AnalyzerRuns.h"

namespace quarvel::analyzer {

namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }

// Bytes of the UTF-8 sequence that starts with lead (a stray continuation byte counts as one).
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Skips one line break at i (CR LF counts as one).
std::size_t afterBreak(const std::string& text, std::size_t i) {
    if (i < text.size() && text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1;
    if (i < text.size() && text[i] == '\n') return i + 1;
    return i;
}

} // namespace

WrappedTextRows::WrappedTextRows(const wxString& text, std::size_t maxChars) : text_(utf8Bytes(text)) {
    wrap(maxChars);
}

WrappedTextRows::WrappedTextRows(std::string utf8, std::size_t maxChars) : text_(std::move(utf8)) { wrap(maxChars); }

void WrappedTextRows::wrap(std::size_t maxChars) {
    maxChars = std::max<std::size_t>(maxChars, 1);
    // Rows are kept as 32-bit offsets: a text past 4 GiB (never met: the reader takes
    // files of 64 MiB at most) is cut there.
    const std::size_t n = std::min<std::size_t>(text_.size(), UINT32_MAX);
    std::size_t i = 0;
    while (i < n) {
        const std::size_t begin = i;
        std::size_t j = i;
        std::size_t chars = 0;
        std::size_t afterBlank = 0;  // end of the row when it wraps at its last blank
        while (j < n && chars < maxChars) {
            const auto c = static_cast<unsigned char>(text_[j]);
            if (c < 0x80) {
                if (c == '\r' || c == '\n') break;
                if (c == ' ') afterBlank = j + 1;
                ++j;
            } else {
                j = std::min(n, j + sequenceLength(c));
            }
            ++chars;
        }
        std::size_t end = j;
        if (j < n && !isBreak(text_[j]) && afterBlank > begin) end = afterBlank;  // full: wrap at the blank
        rows_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
        // A line break right after the row belongs to it.
        i = end < n && isBreak(text_[end]) ? afterBreak(text_, end) : end;
    }
}

wxString WrappedTextRows::row(std::size_t index) const {
    if (index >= rows_.size()) return wxString();
    const Span span = rows_[index];
    return textFromUtf8(text_.data() + span.begin, span.end - span.begin);
}

HexRows::HexRows(std::string bytes, std::size_t bytesPerRow)
    : bytes_(std::move(bytes)), perRow_(std::max<std::size_t>(bytesPerRow, 1)) {}

std::size_t HexRows::count() const { return (bytes_.size() + perRow_ - 1) / perRow_; }

wxString HexRows::row(std::size_t index) const {
    return wxString::FromAscii(hexRun(bytes_, index * perRow_, perRow_).c_str());
}

} // namespace quarvel::analyzer
