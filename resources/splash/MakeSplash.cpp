// Draws the splash image from the program's own work: a tune converted by the normal
// engine and drawn by the tab page's layout on cairo, under the program's name. Run it
// by hand after changing the look of the page, and commit its picture:
//   make_splash TUNE.mid TRACK resources/splash.png CAPTION
// The picture in the repository shows abcmidi's example tune "The Coleraine" (abc2midi
// coleraine.abc), track 1.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

#include <wx/init.h>

#include "music/MIDIFile.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/CairoCanvas.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/PageLayout.h"
#include "tabview/TablatureDocument.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 280;
// The part of the page that is shown: the first system below the header.
constexpr int kPageWidth = 600;
constexpr int kBandTop = 117;
constexpr int kBandBottom = 420;

bool convert(const char* path, int trackIndex, TablatureDocument& tab) {
    MIDIFile midi;
    if (!midi.open(wxString::FromUTF8(path)) || !midi.parse() || trackIndex >= midi.getNumTracksRead()) return false;
    MIDITrack track = midi.getTrack(static_cast<unsigned>(trackIndex));
    tab.setTimeDivision(midi.getTimeDivision());
    quarvel::ConversionInput input;
    input.numNotes = track.getNumNotes();
    input.notes = track.getNotes();
    input.instrument = tab.getInstrument();
    input.timeDivision = midi.getTimeDivision();
    quarvel::RandomSource random(7);
    quarvel::TablatureDocumentReport report(tab);
    quarvel::ConversionEngine engine(input, report, random);
    engine.run();
    tab.setTempoMap(midi.getNumTempoChanges(), midi.getTempoMap());
    tab.setTimeSigMap(midi.getNumTimeSigChanges(), midi.getTimeSigMap());
    return tab.getNumEntities() > 0;
}

void drawText(cairo_t* cairo, const char* family, double size, bool bold, double x, double y, const char* text) {
    cairo_select_font_face(cairo, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, size);
    cairo_move_to(cairo, x, y);
    cairo_show_text(cairo, text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_splash TUNE.mid TRACK OUT.png CAPTION\n");
        return 2;
    }
    wxInitializer initializer;
    TablatureDocument tab;
    if (!convert(argv[1], std::atoi(argv[2]), tab)) {
        std::fprintf(stderr, "cannot convert track %s of %s\n", argv[2], argv[1]);
        return 1;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    // A paper card on a dark ground, the page itself drawn on the card.
    cairo_set_source_rgb(cairo, 0.13, 0.19, 0.33);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.96, 0.79, 0.42);
    drawText(cairo, "Liberation Serif", 44, true, 26, 54, "Quarvel");
    cairo_set_source_rgb(cairo, 0.93, 0.93, 0.96);
    drawText(cairo, "Liberation Sans", 14, false, 30, 78, "MIDI to tablature for guitar, bass, lute and mandolin");
    drawText(cairo, "Liberation Sans", 12, false, 420, 30, "v1.0");

    const double cardX = 16, cardY = 92, cardW = kWidth - 32, cardH = 154;
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_rectangle(cairo, cardX, cardY, cardW, cardH);
    cairo_fill(cairo);
    cairo_save(cairo);
    cairo_rectangle(cairo, cardX, cardY, cardW, cardH);
    cairo_clip(cairo);
    const double scale = cardW / kPageWidth;
    cairo_translate(cairo, cardX, cardY + 4 - kBandTop * cardW / kPageWidth);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_rgb(cairo, 0, 0, 0);  // the page starts in black, as a fresh context does
    quarvel::CairoCanvas canvas(cairo, quarvel::installedMusicFamily());
    int height = 0;
    quarvel::renderBetweenCoords(canvas, tab, 0, kBandBottom, RENDER_SCREEN, kPageWidth, 0, height);
    cairo_restore(cairo);

    cairo_set_source_rgb(cairo, 0.93, 0.93, 0.96);
    drawText(cairo, "Liberation Sans", 11, false, 16, 268, argv[4]);
    cairo_destroy(cairo);
    const bool written = cairo_surface_write_to_png(surface, argv[3]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? 0 : 1;
}
