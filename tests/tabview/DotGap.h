#pragma once
// Where an augmentation dot stands against the glyph it belongs to, read from two drawings at
// one anchor: the glyph alone and the glyph with its dot. The dot is the ink that the second
// drawing adds; what it draws over the glyph's own ink counts as the glyph's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tabview/MusicGlyphs.h"
#include "tabview/NoteValues.h"
#include "tests/tabview/RealInk.h"

namespace quarvel::test {

// The pixels of a drawing that hold any ink, row by row.
struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<bool> inked;
    bool at(int x, int y) const { return inked[static_cast<size_t>(y) * width + x]; }
};

// Boxes in pixels of the masks; the gap is the blank columns between the glyph's ink and the
// dot's (0 or less: the dot touches or overlaps the glyph's box).
struct DotAndGlyph {
    RealInk glyph;
    RealInk dot;
    int gap() const { return dot.left - glyph.right; }
};

inline DotAndGlyph dotAndGlyph(const InkMask& alone, const InkMask& dotted) {
    DotAndGlyph out;
    auto widen = [](RealInk& box, int x, int y) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x + 1);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y + 1);
    };
    for (int y = 0; y < alone.height; ++y) {
        for (int x = 0; x < alone.width; ++x) {
            if (alone.at(x, y)) widen(out.glyph, x, y);
            if (dotted.at(x, y) && !alone.at(x, y)) widen(out.dot, x, y);
        }
    }
    return out;
}

// Every rest the page draws with a dot, with the rest of its plain value.
struct DottedRest {
    int dotted;
    int plain;
};
inline std::vector<DottedRest> dottedRests() {
    std::vector<DottedRest> out;
    for (float plain = 1.0f; plain > 1.0f / 64; plain /= 2) {
        const int dotted = NoteValues::getRestSymbol(plain * 1.5f);
        if (dotted != 0) out.push_back({dotted, NoteValues::getRestSymbol(plain)});
    }
    return out;
}

// One letter of the note font in a music family (empty: the glyph layer's shapes) drawn at
// (anchorX, anchorY) of a white drawing, scale pixels per layout pixel.
using DrawLetter = std::function<InkMask(const wxString& family, int letter)>;

// Each dotted rest's dot stands clear of the rest's whole ink box, as a note's dot stands
// clear of its head in the same family, and no further from it than a note's dot in any
// family, so that it reads as the rest's; in the space above the middle line; inside the
// columns the layout gives the dotted rest. Edges are found to a pixel of the drawing.
inline void expectRestDotsLikeNoteDots(const char* backend, const DrawLetter& draw, int scale, int anchorX, int anchorY) {
    const std::vector<DottedRest> rests = dottedRests();
    ASSERT_EQ(rests.size(), 3u);  // the half, quarter and eighth rest
    const double pixel = 1.0 / scale;
    std::vector<double> noteGaps;  // per family, the narrowest of the dotted notes, in layout pixels
    double widestNoteGap = 0.0;
    for (const wxString& family : inkFamilies()) {
        double gap = 1e9;
        for (int note : {'d', 'j'}) {
            const DotAndGlyph head = dotAndGlyph(draw(family, MusicGlyphs::withoutDot(note)), draw(family, note));
            gap = std::min(gap, head.gap() * pixel);
        }
        noteGaps.push_back(gap);
        widestNoteGap = std::max(widestNoteGap, gap);
    }
    for (size_t f = 0; f < noteGaps.size(); ++f) {
        const wxString family = inkFamilies()[f];
        const std::string name = family.empty() ? std::string("shapes") : std::string(family.utf8_str());
        SCOPED_TRACE(name);
        ASSERT_GT(noteGaps[f], 0.5);
        for (const DottedRest& rest : rests) {
            SCOPED_TRACE(std::string(1, char(rest.dotted)));
            const DotAndGlyph ink = dotAndGlyph(draw(family, rest.plain), draw(family, rest.dotted));
            ASSERT_FALSE(ink.dot.empty());
            const double gap = ink.gap() * pixel;
            std::printf("%-5s %-10s %c  gap to the dot %+.2f px (a note's %.2f px)\n", backend, name.c_str(),
                        char(rest.dotted), gap, noteGaps[f]);
            EXPECT_GE(gap, noteGaps[f] - pixel) << "the dot touches the rest";
            EXPECT_LE(gap, widestNoteGap + 1.0) << "the dot stands apart from its rest";
            // The staff's lines lie 21 + 8k rows below the anchor; the middle line at 37.
            EXPECT_GE(ink.dot.top, (anchorY + 30) * scale);
            EXPECT_LE(ink.dot.bottom, (anchorY + 37) * scale);
            EXPECT_LE(ink.dot.right, (anchorX + MusicGlyphs::inkColumns(rest.dotted).right + 1) * scale);
        }
    }
}

} // namespace quarvel::test
