// MIDI files written as engraving programs write them go the whole way: read, converted by
// the normal engine, laid out and exported. Chords must be exactly the notes that start
// together, and the drawn and exported bars must be the music's bars.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "PieceConversion.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Score.h"
#include "tabview/PageLayout.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tests/music/RealisticMidi.h"

using namespace quarvel;
using namespace quarvel::test;
namespace rm = quarvel::test::realistic;

namespace {

// Index of the music's bar that holds tick.
int barOf(const std::vector<std::pair<long, rm::Meter>>& bars, long tick) {
    int index = 0;
    while (index + 1 < static_cast<int>(bars.size()) && bars[index + 1].first <= tick) ++index;
    return index;
}

// A bar line: the staff part (32 high) and right after it the tablature part (from the
// top line to the bottom line of six strings, 50 high) at the same x.
bool isBarLineAt(const std::vector<RecordingCanvas::Call>& calls, size_t i) {
    auto vertical = [](const RecordingCanvas::Call& c, int height) {
        return c.kind == RecordingCanvas::Kind::Line && c.pen == PenRole::Black && c.x == c.x2 && c.y2 - c.y == height;
    };
    return i + 1 < calls.size() && vertical(calls[i], 32) && vertical(calls[i + 1], 50) && calls[i + 1].x == calls[i].x;
}

double wholeNotesOf(const Position& position) {
    double length = 1.0 / position.GetDurationType();
    if (position.IsDotted()) length *= 1.5;
    if (position.IsIrregularGroupingStart()) length *= 2.0 / 3.0;
    return length;
}

} // namespace

TEST(RealisticMidi, ChordsAreTheNotesThatStartTogether) {
    for (const rm::Piece& piece : rm::allPieces()) {
        SCOPED_TRACE(piece.name);
        TablatureDocument tab;
        convertPiece(piece, tab);
        const auto chords = piece.chords();
        ASSERT_EQ(tab.getNumEntities(), static_cast<int>(chords.size()));
        const Instrument* guitar = tab.getInstrument();
        for (int c = 0; c < tab.getNumEntities(); ++c) {
            const TabEntity& column = tab.getTabEntities()[c];
            std::vector<int> pitches;
            for (int k = 0; k < column.getNumNotes(); ++k) {
                const TabNote& note = column.notes[k];
                EXPECT_EQ(note.startTick, chords[c].first) << "column " << c;
                EXPECT_FALSE(note.impossible);
                pitches.push_back(guitar->getIndividualTuning(note.stringNum) + note.fretNum);
            }
            std::sort(pitches.begin(), pitches.end());
            EXPECT_EQ(pitches, chords[c].second) << "column " << c;
        }
    }
}

TEST(RealisticMidi, DrawnBarLinesFallWhereTheMusicsBarsAre) {
    for (const rm::Piece& piece : rm::allPieces()) {
        SCOPED_TRACE(piece.name);
        TablatureDocument tab;
        convertPiece(piece, tab);
        const auto bars = piece.bars();

        // One wide system, so that no note is cut by a break. In drawing order, every fret
        // number falls in the bar that the bar lines drawn so far have reached.
        RecordingCanvas canvas;
        int height = 0;
        renderBetweenCoords(canvas, tab, 0, INT_MAX, RENDER_SCREEN, 100000, 0, height);
        int bar = 0;
        int column = -1;
        int fretsLeft = 0;
        int lastBarX = -1;
        std::vector<int> meters;
        int meterDigits = 0;  // digits come in pairs, numerator first
        const auto& calls = canvas.calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            const RecordingCanvas::Call& call = calls[i];
            if (isBarLineAt(calls, i)) {
                // Each note of a chord that fills the bar draws the same line again.
                if (call.x > lastBarX) ++bar;
                lastBarX = call.x;
            } else if (call.kind == RecordingCanvas::Kind::Text && call.font == FontRole::TimeSig &&
                       meterDigits++ % 2 == 0) {
                meters.push_back(std::stoi(call.text.ToStdString()));
                EXPECT_EQ(bars[static_cast<size_t>(std::min<int>(bar, static_cast<int>(bars.size()) - 1))].second.numerator,
                          meters.back())
                    << "meter drawn in bar " << bar;
            } else if (call.kind == RecordingCanvas::Kind::Text && call.font == FontRole::Fret) {
                if (fretsLeft == 0) {
                    ++column;
                    ASSERT_LT(column, tab.getNumEntities());
                    fretsLeft = tab.getTabEntities()[column].getNumNotes();
                    const long start = tab.getTabEntities()[column].notes[0].startTick;
                    EXPECT_EQ(bar, barOf(bars, start)) << "column " << column << " at tick " << start;
                }
                --fretsLeft;
            }
        }
        EXPECT_EQ(column, tab.getNumEntities() - 1);
        EXPECT_EQ(bar, static_cast<int>(bars.size())) << "every bar of the music ends with a bar line";
        std::vector<int> changes;
        for (size_t i = 0; i < bars.size(); ++i) {
            if (i == 0 || bars[i].second.numerator != bars[i - 1].second.numerator) changes.push_back(bars[i].second.numerator);
        }
        EXPECT_EQ(meters, changes);
    }
}

TEST(RealisticMidi, ExportedBarsAreTheMusicsBars) {
    for (const rm::Piece& piece : rm::allPieces()) {
        SCOPED_TRACE(piece.name);
        TablatureDocument tab;
        convertPiece(piece, tab);
        const auto bars = piece.bars();
        const auto document = PowerTabExportBuilder::Build(PowerTabExportBuilder::FromTablature(tab));
        ASSERT_TRUE(document);
        const Score& score = *document->GetGuitar2Score();
        ASSERT_EQ(score.GetSystemCount(), bars.size());
        for (size_t b = 0; b < bars.size(); ++b) {
            System& system = *score.GetSystem(static_cast<wxUint32>(b));
            const TimeSignature2& meter = system.GetStartBarRef().GetTimeSignature2Ref();
            EXPECT_EQ(meter.GetBeatsPerMeasure(), bars[b].second.numerator) << "bar " << b;
            EXPECT_EQ(meter.GetBeatAmount(), bars[b].second.denominator) << "bar " << b;
            const Staff& staff = *system.GetStaff(0);
            double filled = 0.0;
            for (size_t p = 0; p < staff.GetPositionCount(0); ++p) filled += wholeNotesOf(*staff.GetPosition(0, static_cast<wxUint32>(p)));
            EXPECT_NEAR(filled, double(bars[b].second.numerator) / bars[b].second.denominator, 0.02) << "bar " << b;
        }
    }
}
