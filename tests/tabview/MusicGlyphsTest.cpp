// The glyph layer: every letter the layout uses draws something, with or without a font.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include <cairo.h>

#include "tabview/CairoCanvas.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/MusicGlyphs.h"
#include "tests/tabview/FontCacheRelease.h"

using namespace quarvel;

namespace {

class CountingSurface final : public GlyphSurface {
public:
    explicit CountingSurface(bool font) : font_(font) {}
    wxString musicFamily() const override { return font_ ? "Noto Music" : ""; }
    void fillMusicSymbol(char32_t codepoint, double, double baselineY, double) override {
        symbols.push_back(codepoint);
        baselines.push_back(baselineY);
    }
    double symbolInkCentre(char32_t, double) override { return -3.5; }
    double symbolInkRight(char32_t, double) override { return 10.0; }
    void fillPolygon(const PointD*, int) override { ++shapes; }
    void strokeLine(double, double, double, double, double) override { ++shapes; }

    std::vector<char32_t> symbols;
    std::vector<double> baselines;
    int shapes = 0;

private:
    bool font_;
};

const char kLetters[] = "GwhqesrRdjifWHQESPDJIBU";

// Dark pixels of an image surface.
// A small white image to draw one glyph on.
cairo_surface_t* whiteSurface() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 80);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return surface;
}

int inked(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int count = 0;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            count += data[y * stride + 4 * x + 1] < 128;  // green channel of RGB24
        }
    }
    return count;
}

} // namespace

TEST(MusicGlyphs, EveryLetterDrawsInBothModes) {
    for (bool font : {true, false}) {
        for (const char* letter = kLetters; *letter; ++letter) {
            SCOPED_TRACE(std::string(1, *letter) + (font ? " with font" : " as shapes"));
            CountingSurface surface(font);
            MusicGlyphs::draw(surface, *letter == 'U' ? FontRole::Tie : FontRole::Note, *letter, 100, 100);
            EXPECT_GT(surface.symbols.size() + surface.shapes, 0u);
            if (!font) {
                EXPECT_TRUE(surface.symbols.empty());
            }
        }
    }
    CountingSurface none(true);
    MusicGlyphs::draw(none, FontRole::Note, 0, 0, 0);  // triplet rests have no letter
    MusicGlyphs::draw(none, FontRole::Note, 'x', 0, 0);
    EXPECT_TRUE(none.symbols.empty());
    EXPECT_EQ(none.shapes, 0);
}

TEST(MusicGlyphs, SymbolsAndTheirPlaces) {
    CountingSurface surface(true);
    MusicGlyphs::draw(surface, FontRole::Note, 'q', 100, 100);
    MusicGlyphs::draw(surface, FontRole::Note, 'w', 100, 100);
    MusicGlyphs::draw(surface, FontRole::Clef, 'G', 35, 123);
    MusicGlyphs::draw(surface, FontRole::Note, 'Q', 100, 129);
    ASSERT_EQ(surface.symbols.size(), 4u);
    EXPECT_EQ(surface.symbols[0], U'\U0001D15F');
    EXPECT_EQ(surface.symbols[1], U'\U0001D15D');
    EXPECT_EQ(surface.symbols[2], U'\U0001D11E');
    EXPECT_EQ(surface.symbols[3], U'\U0001D13D');
    // Note heads centre on the middle of the pixel row 43 below the anchor: this surface
    // draws a head's ink 3.5 pixels above its baseline.
    EXPECT_EQ(surface.baselines[0], 100 + 43.5 + 3.5);
    // The clef stands on the bottom staff line (sysY 182).
    EXPECT_EQ(surface.baselines[2], 182);
    // A dotted value adds its dot as a shape.
    CountingSurface dotted(true);
    MusicGlyphs::draw(dotted, FontRole::Note, 'd', 100, 100);
    EXPECT_EQ(dotted.shapes, 1);
}

TEST(MusicGlyphs, CairoDrawsWithEitherMusicFontAndWithout) {
    for (const wxString& family : {wxString("Noto Music"), wxString("FreeSerif"), wxString()}) {
        SCOPED_TRACE(family.utf8_str().data());
        cairo_surface_t* surface = whiteSurface();
        cairo_t* cairo = cairo_create(surface);
        CairoCanvas canvas(cairo, family);
        canvas.setFont(FontRole::Note);
        canvas.drawGlyph('q', 20, 0);
        EXPECT_GT(inked(surface), 20);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
}

TEST(MusicGlyphs, ChordHeadsSitOnTheStemOfTheNoteAbove) {
    // A chord's lower heads are joined by a line at anchor x + 9 to the highest note's stem:
    // in every mode the stem of a quarter note is that pixel column, and a head alone draws
    // nothing above the head.
    for (const wxString& family : {wxString("Noto Music"), wxString("FreeSerif"), wxString()}) {
        SCOPED_TRACE(family.utf8_str().data());
        auto inkAt = [](cairo_surface_t* surface, int x, int y) {
            cairo_surface_flush(surface);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            return data[y * cairo_image_surface_get_stride(surface) + 4 * x + 1] < 128;
        };
        for (int letter : {int('q'), MusicGlyphs::kBlackHead, MusicGlyphs::kHollowHead}) {
            cairo_surface_t* surface = whiteSurface();
            cairo_t* cairo = cairo_create(surface);
            CairoCanvas canvas(cairo, family);
            canvas.setFont(FontRole::Note);
            canvas.drawGlyph(letter, 20, 0);
            const int stemX = 20 + MusicGlyphs::kStemDx;
            const int aboveHead = MusicGlyphs::kHeadCentreDy - 10;
            EXPECT_GT(inked(surface), 15) << letter;
            EXPECT_EQ(inkAt(surface, stemX, aboveHead), letter == 'q') << letter;
            EXPECT_FALSE(inkAt(surface, stemX + 2, aboveHead)) << letter;
            EXPECT_FALSE(inkAt(surface, stemX - 2, aboveHead)) << letter;
            cairo_destroy(cairo);
            cairo_surface_destroy(surface);
        }
    }
}

TEST(MusicGlyphs, ADotAloneStandsWhereTheDottedNoteHasIt) {
    // A chord whose heads stand on both sides of the stem draws its notes without dots and
    // the dots alone: a note and its dot alone are the dotted note, pixel for pixel.
    auto draw = [](const wxString& family, std::initializer_list<int> letters) {
        cairo_surface_t* surface = whiteSurface();
        cairo_t* cairo = cairo_create(surface);
        {
            CairoCanvas canvas(cairo, family);
            canvas.setFont(FontRole::Note);
            for (int letter : letters) canvas.drawGlyph(letter, 20, 0);
        }
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * 80);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return pixels;
    };
    for (const wxString& family : {wxString("Noto Music"), wxString("FreeSerif"), wxString()}) {
        SCOPED_TRACE(family.utf8_str().data());
        for (int dotted : {int('j'), int('d'), int('R'), MusicGlyphs::kBlackHeadDotted}) {
            SCOPED_TRACE(dotted);
            const int plain = MusicGlyphs::withoutDot(dotted);
            ASSERT_NE(plain, dotted);
            EXPECT_EQ(draw(family, {plain, MusicGlyphs::dotOf(dotted)}), draw(family, {dotted}));
        }
    }
    EXPECT_EQ(MusicGlyphs::dotOf('q'), 0);
}

TEST(MusicGlyphs, NotoMusicIsInstalled) {
    // The project's packages bring it; without it the drawing falls back to shapes.
    EXPECT_EQ(installedMusicFamily(), "Noto Music");
}
