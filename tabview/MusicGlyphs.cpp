#include "tabview/MusicGlyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <cairo.h>

#include "platform/Utf8Text.h"
#include "tabview/UnhintedFont.h"

namespace quarvel {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A note head centres on the middle of the pixel row kHeadCentreDy below its anchor.
constexpr double kHeadMiddle = MusicGlyphs::kHeadCentreDy + 0.5;
constexpr char32_t kWholeNote = 0x1D15D;
constexpr char32_t kHollowHeadSymbol = 0x1D157;
constexpr char32_t kBlackHeadSymbol = 0x1D158;

// Where each music font puts its symbols, found by rendering them over a staff. The em is
// chosen so that a note head is one staff space (8 pixels) high; the offsets lead from the
// letter's anchor to the symbol's baseline origin: the clef's curl sits on the G line
// (anchor + 51), whole and half rests hang from / sit on their lines and the other rests
// centre on the middle line (anchor + 37). Note heads are not placed by a fixed offset:
// each backend reports where it draws a head's ink, and the head is centred on its line.
struct FontCalibration {
    const char* family;
    double em;
    double noteDx;
    double clefBaselineDy;
    double restBaselineDy[6];  // whole, half, quarter, eighth, sixteenth, thirty-second
    double sharpDx, sharpBaselineDy, sharpEmScale;
};

const FontCalibration kCalibrations[] = {
    {"Noto Music", 32.0, -1.0, 59.0, {45, 45, 53, 53, 53, 53}, -7.0, 49.0, 0.85},
    {"FreeSerif", 40.0, -1.0, 61.0, {52, 53, 51, 51, 51, 51}, -5.0, 50.0, 0.9},
};

const FontCalibration* calibrationFor(const wxString& family) {
    for (const FontCalibration& c : kCalibrations) {
        if (family == c.family) return &c;
    }
    return nullptr;
}

enum class Kind { None, Note, Rest, Clef, Sharp, Tie, Dot };

struct LetterInfo {
    Kind kind;
    char32_t codepoint;
    int flags;    // notes: 0 none, 1..3 flags, -1 no stem (whole); rests: duration class
    bool hollow;  // hollow note head
    bool dotted;
};

LetterInfo infoFor(int letter) {
    switch (letter) {
    case 'w': return {Kind::Note, 0x1D15D, -1, true, false};
    case 'h': return {Kind::Note, 0x1D15E, 0, true, false};
    case 'q': return {Kind::Note, 0x1D15F, 0, false, false};
    case 'e': return {Kind::Note, 0x1D160, 1, false, false};
    case 's': return {Kind::Note, 0x1D161, 2, false, false};
    case 'r': return {Kind::Note, 0x1D162, 3, false, false};
    case 'R': return {Kind::Note, 0x1D15D, -1, true, true};
    case 'd': return {Kind::Note, 0x1D15E, 0, true, true};
    case 'j': return {Kind::Note, 0x1D15F, 0, false, true};
    case 'i': return {Kind::Note, 0x1D160, 1, false, true};
    case 'f': return {Kind::Note, 0x1D161, 2, false, true};
    case MusicGlyphs::kBlackHead: return {Kind::Note, 0x1D158, -1, false, false};
    case MusicGlyphs::kBlackHeadDotted: return {Kind::Note, 0x1D158, -1, false, true};
    case MusicGlyphs::kHollowHead: return {Kind::Note, 0x1D157, -1, true, false};
    case MusicGlyphs::kHollowHeadDotted: return {Kind::Note, 0x1D157, -1, true, true};
    case 'W': return {Kind::Rest, 0x1D13B, 0, false, false};
    case 'H': return {Kind::Rest, 0x1D13C, 1, false, false};
    case 'Q': return {Kind::Rest, 0x1D13D, 2, false, false};
    case 'E': return {Kind::Rest, 0x1D13E, 3, false, false};
    case 'S': return {Kind::Rest, 0x1D13F, 4, false, false};
    case 'P': return {Kind::Rest, 0x1D140, 5, false, false};
    case 'D': return {Kind::Rest, 0x1D13C, 1, false, true};
    case 'J': return {Kind::Rest, 0x1D13D, 2, false, true};
    case 'I': return {Kind::Rest, 0x1D13E, 3, false, true};
    case MusicGlyphs::kHeadDot: return {Kind::Dot, 0, 0, false, true};
    case MusicGlyphs::kWholeDot: return {Kind::Dot, 0, -1, true, true};
    case 'G': return {Kind::Clef, 0x1D11E, 0, false, false};
    case 'B': return {Kind::Sharp, 0x266F, 0, false, false};
    case 'U': return {Kind::Tie, 0, 0, false, false};
    default: return {Kind::None, 0, 0, false, false};
    }
}

// Point i of 24 around an ellipse centred on (cx, cy), turned by angle radians.
PointD ellipsePoint(double cx, double cy, double rx, double ry, double angle, int i) {
    const double t = 2.0 * kPi * i / 24.0;
    const double ex = rx * std::cos(t);
    const double ey = ry * std::sin(t);
    return {cx + ex * std::cos(angle) - ey * std::sin(angle), cy + ex * std::sin(angle) + ey * std::cos(angle)};
}

void fillEllipse(GlyphSurface& s, double cx, double cy, double rx, double ry, double angleDeg) {
    PointD points[24];
    const double a = angleDeg * kPi / 180.0;
    for (int i = 0; i < 24; ++i) points[i] = ellipsePoint(cx, cy, rx, ry, a, i);
    s.fillPolygon(points, 24);
}

void strokeEllipse(GlyphSurface& s, double cx, double cy, double rx, double ry, double angleDeg, double width) {
    const double a = angleDeg * kPi / 180.0;
    PointD previous = ellipsePoint(cx, cy, rx, ry, a, 0);
    for (int i = 1; i <= 24; ++i) {
        const PointD next = ellipsePoint(cx, cy, rx, ry, a, i);
        s.strokeLine(previous.x, previous.y, next.x, next.y, width);
        previous = next;
    }
}

void fillRect(GlyphSurface& s, double x1, double y1, double x2, double y2) {
    const PointD points[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    s.fillPolygon(points, 4);
}

// A tie as a filled crescent hanging below the line from (x1, y) to (x2, y).
void drawTie(GlyphSurface& s, double x1, double x2, double y, double sag) {
    constexpr int kSteps = 12;
    PointD points[2 * (kSteps + 1)];
    int count = 0;
    for (int i = 0; i <= kSteps; ++i) {  // lower edge, left to right
        const double t = double(i) / kSteps;
        points[count++] = {x1 + (x2 - x1) * t, y + 4.0 * sag * t * (1 - t)};
    }
    for (int i = kSteps; i >= 0; --i) {  // upper edge, back
        const double t = double(i) / kSteps;
        points[count++] = {x1 + (x2 - x1) * t, y + 4.0 * (sag - 1.6) * t * (1 - t)};
    }
    s.fillPolygon(points, count);
}

// An augmentation dot centres this far right of the edge of the ink it follows, which it
// thereby clears by a little more than its own width.
constexpr double kDotRadius = 1.7;
constexpr double kDotDx = 4.0;
// A rest's dot stands in the space above the staff's middle line.
constexpr double kRestDotDy = 33.0;

void drawDot(GlyphSurface& s, double cx, double cy) { fillEllipse(s, cx, cy, kDotRadius, kDotRadius, 0); }

// The augmentation dot of a head anchored at (x, y), right of it and a little above its middle.
void drawDotOfHead(GlyphSurface& s, bool whole, double x, double y) {
    const double headRight = x + (whole ? 13.5 : 10.0);
    drawDot(s, headRight + kDotDx, y + kHeadMiddle - 2);
}

// Draws nothing and keeps the right edge of the shapes it is given: where the glyph layer's
// own shapes end.
class ShapesRightEdge final : public GlyphSurface {
public:
    double right = -1e9;

    wxString musicFamily() const override { return wxString(); }
    void fillMusicSymbol(char32_t, double, double, double) override {}
    double symbolInkCentre(char32_t, double) override { return 0.0; }
    double symbolInkRight(char32_t, double) override { return 0.0; }
    void fillPolygon(const PointD* points, int count) override {
        for (int i = 0; i < count; ++i) right = std::max(right, points[i].x);
    }
    void strokeLine(double x1, double, double x2, double, double width) override {
        right = std::max(right, std::max(x1, x2) + width / 2);  // round caps
    }
};

void drawNoteShapes(GlyphSurface& s, const LetterInfo& info, double x, double y) {
    const double cx = x + 5.5, cy = y + kHeadMiddle;
    if (info.hollow) {
        strokeEllipse(s, cx, cy, 5.0, 3.4, -20, 1.4);
    } else {
        fillEllipse(s, cx, cy, 5.0, 3.6, -20);
    }
    if (info.flags >= 0) {
        const double stemX = x + MusicGlyphs::kStemDx + 0.5, top = cy - 27;
        s.strokeLine(stemX, cy - 1, stemX, top, 1.2);
        for (int f = 0; f < info.flags; ++f) {
            s.strokeLine(stemX, top + 5 * f, stemX + 6, top + 5 * f + 9, 2.0);
        }
    }
}

void drawRestShapes(GlyphSurface& s, const LetterInfo& info, double x, double y) {
    const double middle = y + 37;  // the staff's middle line
    switch (info.flags) {
    case 0: fillRect(s, x + 1, middle - 8, x + 11, middle - 4); break;  // hangs from the fourth line
    case 1: fillRect(s, x + 1, middle - 4, x + 11, middle); break;      // sits on the middle line
    case 2:
        s.strokeLine(x + 3, middle - 11, x + 7, middle - 5, 1.5);
        s.strokeLine(x + 7, middle - 5, x + 3, middle + 1, 2.5);
        s.strokeLine(x + 3, middle + 1, x + 7, middle + 8, 1.5);
        break;
    default:
        s.strokeLine(x + 9, middle - 7, x + 4, middle + 9, 1.3);
        for (int f = 0; f < info.flags - 2; ++f) fillEllipse(s, x + 4 - 1.5 * f, middle - 5 + 5 * f, 1.8, 1.8, 0);
        break;
    }
}

// Where the dot of a rest anchored at (x, y) centres: right of the rest's ink as this
// surface draws it, by as much as a note's dot stands right of its head. The whole and half
// rests of some fonts carry a short ledger line and are twice as wide as others.
PointD restDotCentre(GlyphSurface& s, const LetterInfo& info, const FontCalibration* font, double x, double y) {
    double inkRight;
    if (font) {
        inkRight = x + s.symbolInkRight(info.codepoint, font->em);
    } else {
        ShapesRightEdge shapes;
        drawRestShapes(shapes, info, x, y);
        inkRight = shapes.right;
    }
    return {inkRight + kDotDx, y + kRestDotDy};
}

void drawSharpShapes(GlyphSurface& s, double x, double y) {
    const double cy = y + kHeadMiddle;
    s.strokeLine(x + 1, cy - 9, x + 1, cy + 9, 1.0);
    s.strokeLine(x + 5, cy - 10, x + 5, cy + 8, 1.0);
    s.strokeLine(x - 2, cy - 2, x + 8, cy - 5, 2.2);
    s.strokeLine(x - 2, cy + 4, x + 8, cy + 1, 2.2);
}

void drawClefShapes(GlyphSurface& s, double x, double y) {
    const double gLine = y + 51;
    strokeEllipse(s, x + 10, gLine - 2, 6.5, 7.5, 0, 1.6);
    s.strokeLine(x + 13, gLine + 20, x + 13, y + 16, 1.6);
    s.strokeLine(x + 13, y + 16, x + 6, gLine - 12, 1.6);
    fillEllipse(s, x + 9, gLine + 18, 2.5, 2.5, 0);
}

} // namespace

int MusicGlyphs::headOnly(int letter) {
    switch (letter) {
    case 'h': return kHollowHead;
    case 'd': return kHollowHeadDotted;
    case 'q': case 'e': case 's': case 'r': return kBlackHead;
    case 'j': case 'i': case 'f': return kBlackHeadDotted;
    default: return letter;
    }
}

bool MusicGlyphs::hasStem(int letter) { return headOnly(letter) != letter; }

int MusicGlyphs::withoutDot(int letter) {
    switch (letter) {
    case 'R': return 'w';
    case 'd': return 'h';
    case 'j': return 'q';
    case 'i': return 'e';
    case 'f': return 's';
    case kBlackHeadDotted: return kBlackHead;
    case kHollowHeadDotted: return kHollowHead;
    default: return letter;
    }
}

int MusicGlyphs::dotOf(int letter) {
    if (withoutDot(letter) == letter) return 0;
    return letter == 'R' ? kWholeDot : kHeadDot;
}

int MusicGlyphs::otherSideShift(int letter) {
    const LetterInfo info = infoFor(letter);
    return info.codepoint == kWholeNote ? 14 : 11;
}

MusicGlyphs::OutlineInk MusicGlyphs::outlineInk(const wxString& family, char32_t codepoint, double em) {
    static std::map<std::tuple<std::string, char32_t, double>, OutlineInk> known;
    const std::string name(family.utf8_str());
    const auto key = std::make_tuple(name, codepoint, em);
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    useUnhintedFont(cairo);
    cairo_select_font_face(cairo, name.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, em);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, utf8Of(codepoint).c_str(), &extents);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    const OutlineInk ink{extents.y_bearing, extents.y_bearing + extents.height, extents.x_bearing + extents.width};
    return known[key] = ink;
}

const char* const* MusicGlyphs::musicFamilies() {
    static const char* const families[] = {"Noto Music", "FreeSerif", nullptr};
    return families;
}

MusicGlyphs::InkRows MusicGlyphs::inkRows(int letter) {
    // Found by rendering every letter in each font and as shapes, with a row to spare.
    const LetterInfo info = infoFor(letter);
    switch (info.kind) {
    case Kind::None: return {1, 0};
    case Kind::Note:
        if (info.flags < 0) return {kHeadCentreDy - 7, kHeadCentreDy + 7};  // a head alone
        return {info.flags >= 3 ? 8 : 12, kHeadCentreDy + 7};                // a stem rises from it
    case Kind::Rest: return {20, 55};
    case Kind::Clef: return {14, 75};
    case Kind::Sharp: return {24, 63};
    case Kind::Tie: return {26, 36};
    case Kind::Dot: return {kHeadCentreDy - 5, kHeadCentreDy + 1};
    }
    return {1, 0};
}

MusicGlyphs::InkColumns MusicGlyphs::inkColumns(int letter) {
    // Found like the rows. Flags and dots reach furthest right; the sharp reaches left of its
    // anchor; a tie in the bar-end font is the longest.
    const LetterInfo info = infoFor(letter);
    switch (info.kind) {
    case Kind::None: return {1, 0};
    case Kind::Note:
        if (info.flags > 0) return {-1, 19};
        if (info.codepoint == kWholeNote) return {-1, info.dotted ? 20 : 14};
        return {-1, info.dotted ? 16 : 11};
    case Kind::Rest: {
        static constexpr int kRight[] = {24, 24, 11, 10, 13, 15};  // whole .. thirty-second
        // A dot adds its distance from the rest's ink and its radius.
        static const int kDotReach = static_cast<int>(std::ceil(kDotDx + kDotRadius));
        const int right = kRight[info.flags];
        return {-2, info.dotted ? right + kDotReach : right};
    }
    case Kind::Clef: return {0, 22};
    case Kind::Sharp: return {-7, 10};
    case Kind::Tie: return {0, 39};
    case Kind::Dot: return info.flags < 0 ? InkColumns{15, 20} : InkColumns{11, 16};
    }
    return {1, 0};
}

char32_t MusicGlyphs::codepointFor(int letter) { return infoFor(letter).codepoint; }

void MusicGlyphs::draw(GlyphSurface& s, FontRole role, int letter, double x, double y) {
    const LetterInfo info = infoFor(letter);
    const FontCalibration* font = calibrationFor(s.musicFamily());
    switch (info.kind) {
    case Kind::None: return;
    case Kind::Note: {
        if (font) {
            // Centred by the head alone as this surface draws it: the fonts give a stemmed
            // note the head of the lone head symbol.
            const char32_t head =
                info.codepoint == kWholeNote ? kWholeNote : (info.hollow ? kHollowHeadSymbol : kBlackHeadSymbol);
            s.fillMusicSymbol(info.codepoint, x + font->noteDx, y + kHeadMiddle - s.symbolInkCentre(head, font->em),
                              font->em);
        } else {
            drawNoteShapes(s, info, x, y);
        }
        if (info.dotted) drawDotOfHead(s, info.codepoint == kWholeNote, x, y);
        return;
    }
    case Kind::Dot: drawDotOfHead(s, info.flags < 0, x, y); return;
    case Kind::Rest: {
        if (font) {
            s.fillMusicSymbol(info.codepoint, x, y + font->restBaselineDy[info.flags], font->em);
        } else {
            drawRestShapes(s, info, x, y);
        }
        if (info.dotted) {
            const PointD dot = restDotCentre(s, info, font, x, y);
            drawDot(s, dot.x, dot.y);
        }
        return;
    }
    case Kind::Clef:
        if (font) {
            s.fillMusicSymbol(info.codepoint, x, y + font->clefBaselineDy, font->em);
        } else {
            drawClefShapes(s, x, y);
        }
        return;
    case Kind::Sharp:
        if (font) {
            s.fillMusicSymbol(info.codepoint, x + font->sharpDx, y + font->sharpBaselineDy,
                              font->em * font->sharpEmScale);
        } else {
            drawSharpShapes(s, x, y);
        }
        return;
    case Kind::Tie: {
        // Anchored 10 pixels right of its note's anchor and 19 below it: the tie leaves the
        // note head's lower right and reaches the next segment, past a bar line for BarTie.
        const double headCentre = y - 19 + kHeadMiddle;
        const double length = role == FontRole::BarTie ? 38.0 : 14.0;
        drawTie(s, x + 1, x + 1 + length, headCentre + 5, role == FontRole::BarTie ? 5.0 : 3.5);
        return;
    }
    }
}

} // namespace quarvel
