#pragma once
// A PDF document's pages as a reader sees them: rendered by poppler's pdftoppm in grey
// and read back, and its text layer by pdftotext. The PDF tests measure real ink with it.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/dir.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "tabview/PdfExport.h"

namespace quarvel::test {

inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
    return out;
}

// The text pdftotext reads from one page, in reading order.
inline std::string pdfPageText(const std::string& pdf, int page) {
    return commandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
}

// Text as pdftotext writes it into HTML, its entities read back.
inline std::string fromHtml(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t end = text.find(';', i);
        if (end == std::string::npos) {
            out += text.substr(i);
            break;
        }
        const std::string entity = text.substr(i + 1, end - i - 1);
        out += entity == "amp" ? "&" : entity == "lt" ? "<" : entity == "gt" ? ">" : entity == "quot" ? "\"" : "'";
        i = end;
    }
    return out;
}

// A word of a page's text layer as pdftotext finds it, in points from the top-left corner
// of the page. A right-to-left text comes as one word a glyph, each where it is drawn.
struct PdfWord {
    std::string text;  // UTF-8
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<PdfWord> pdfWords(const std::string& pdf, int page) {
    const std::string html = commandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                           std::to_string(page) + " '" + pdf + "' -");
    std::vector<PdfWord> words;
    for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        PdfWord word;
        if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &word.xMin,
                        &word.yMin, &word.xMax, &word.yMax) != 4)
            continue;
        const size_t start = html.find('>', at) + 1;
        word.text = fromHtml(html.substr(start, html.find("</word>", start) - start));
        words.push_back(word);
    }
    return words;
}

// The title the document's information gives, as pdftotext reads it.
inline std::string pdfTitle(const std::string& pdf) {
    const std::string html = commandOutput("pdftotext -htmlmeta -l 1 '" + pdf + "' -");
    const size_t start = html.find("<title>");
    const size_t end = html.find("</title>");
    if (start == std::string::npos || end == std::string::npos || end < start) return std::string();
    return fromHtml(html.substr(start + 7, end - start - 7));
}

// Where a page has ink, in pixels of its rendering; empty when left > right.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // right, bottom one past the last
    bool empty() const { return left > right; }
};

// One page rendered in grey, one byte a pixel (255 white).
struct GreyPage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;

    bool inked(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] < 224; }
    // The ink of the rectangle [x0, x1) x [y0, y1), clipped to the page.
    InkBox inkIn(int x0, int y0, int x1, int y1) const {
        InkBox box;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
                if (!inked(x, y)) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
        return box;
    }
    InkBox ink() const { return inkIn(0, 0, width, height); }
};

// Every page of the PDF rendered at dpi dots per inch (72: one pixel a point) into folder.
inline std::vector<GreyPage> renderPdfPages(const std::string& pdf, int dpi, const std::string& folder) {
    std::vector<GreyPage> pages;
    const std::string prefix = folder + "/page";
    if (std::system(("pdftoppm -gray -r " + std::to_string(dpi) + " '" + pdf + "' '" + prefix + "'").c_str()) != 0) {
        return pages;
    }
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "page-*.pgm");
    files.Sort();  // pdftoppm pads the page numbers to one width
    for (const wxString& file : files) {
        std::ifstream in(file.ToStdString(), std::ios::binary);
        std::string magic;
        int maximum = 0;
        GreyPage page;
        in >> magic >> page.width >> page.height >> maximum;
        in.get();
        if (magic != "P5" || maximum != 255 || page.width <= 0 || page.height <= 0) return {};
        page.pixels.resize(static_cast<size_t>(page.width) * page.height);
        in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
        if (!in) return {};
        pages.push_back(std::move(page));
    }
    return pages;
}

// cairo 1.16 loses 768 bytes each time it embeds a subset of a CFF-flavoured OpenType font
// (Noto Sans CJK) in a PDF, inside cairo_surface_finish, with cairo alone as well. Its frames
// carry no frame pointers, so a suppression could only name all of libcairo: the leak checker
// is kept off for an export of such texts instead.
inline bool exportWithCjkFonts(const TablatureDocument& doc, const std::string& pdf) {
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
#endif
    const bool written = exportTabToPdf(doc, pdf);
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
    return written;
}

} // namespace quarvel::test
