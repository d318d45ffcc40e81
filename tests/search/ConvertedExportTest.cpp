// Converted tracks laid out as pages and exported to Power Tab. On one endless system and
// on paper the bar lines are the music's and no staff ink of a system reaches its tab
// lines. Read back by the program's own loader, every exported bar holds exactly its meter
// (only the last may stay partial), the bars are the music's, every note starts where the
// MIDI file starts it, and every written note sounds the pitch of its tab note. Notes that
// no string could play are left out and counted in a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "PieceConversion.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Score.h"
#include "tabview/PagePlan.h"
#include "tests/music/ExportEdgePieces.h"
#include "tests/powertab/ExportReading.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/PageReading.h"

using namespace quarvel;
using namespace quarvel::test;
namespace rm = quarvel::test::realistic;

namespace {

// A note may start up to half a triplet sixty-fourth from its tick by rounding, and one
// more where fewer values write it so.
constexpr long long kOnsetTolerance = kUnitsPerWhole * 3 / 2 / 96;

WrittenScore readBack(const std::string& path) {
    PowerTabDocument document;
    EXPECT_TRUE(document.Load(wxString::FromUTF8(path).wc_str()));
    return readWrittenScore(*document.GetGuitar2Score());
}

// The piece's converted tab laid out as one endless system and on paper: a bar line ends
// each bar that the music fills (a last bar it leaves partial has none), and on no system
// does staff ink (notes, ledger lines, sharps, ties below the staff) share a row with the
// tab lines and fret numbers.
void checkPage(const rm::Piece& piece, const TablatureDocument& tab) {
    long end = 0;
    for (const rm::Note& note : piece.notes) end = std::max(end, note.end);
    size_t fullBars = 0;
    for (const auto& [start, meter] : piece.bars())
        fullBars += start + 4L * rm::kDivision * meter.numerator / meter.denominator <= end ? 1 : 0;

    for (const Layout& layout : {Layout{RENDER_SCREEN, kEndless}, Layout{RENDER_PRINT, kPrintWidth}}) {
        SCOPED_TRACE(layout.name());
        const std::vector<SystemCalls> systems = bySystem(layOut(tab, layout));
        ASSERT_FALSE(systems.empty());
        EXPECT_EQ(barLines(systems).size(), fullBars);
        for (const wxString& family : inkFamilies()) {
            SCOPED_TRACE(family.empty() ? "shapes" : family.utf8_str().data());
            for (size_t s = 0; s < systems.size(); ++s) EXPECT_FALSE(staffRunsIntoTab(systems[s], family)) << s;
        }
        if (piece.name == rm::chordAtThePrintBreak().name && layout.mode == RENDER_PRINT) {
            // The piece does what it is for: the six notes of its chord end the first system,
            // tied, and go on at the start of the second.
            ASSERT_GE(systems.size(), 2u);
            int ties = 0;
            for (const RecordingCanvas::Call& c : systems[0].staff)
                ties += c.kind == RecordingCanvas::Kind::Glyph && c.letter == 'U';
            EXPECT_EQ(ties, 6);
            std::vector<int> frets;
            for (const RecordingCanvas::Call& c : systems[1].tab)
                if (c.kind == RecordingCanvas::Kind::Text && c.font == FontRole::Fret) frets.push_back(c.x);
            ASSERT_FALSE(frets.empty());
            EXPECT_EQ(std::count(frets.begin(), frets.end(), *std::min_element(frets.begin(), frets.end())), 6);
        }
    }
}

// Exports the piece's converted tab and reads the file back.
void checkExport(const rm::Piece& piece, const TablatureDocument& tab, const std::string& path) {
    capturedMessages().clear();
    ASSERT_TRUE(PowerTabExportBuilder::Export(PowerTabExportBuilder::FromTablature(tab), wxString::FromUTF8(path)));
    const WrittenScore file = readBack(path);

    const auto musicBars = piece.bars();
    ASSERT_EQ(file.bars.size(), musicBars.size()) << "the music's bars, no bar holding only a tail";
    for (size_t b = 0; b < file.bars.size(); ++b) {
        EXPECT_EQ(file.bars[b].meter, kUnitsPerWhole * musicBars[b].second.numerator / musicBars[b].second.denominator)
            << "bar " << b;
        if (b + 1 < file.bars.size()) {
            EXPECT_EQ(file.bars[b].filled, file.bars[b].meter) << "bar " << b;
        } else {
            EXPECT_TRUE(file.bars[b].filled > 0 && file.bars[b].filled <= file.bars[b].meter) << "last bar";
        }
    }

    const TabMoments tabbed = tabMoments(tab);
    const std::vector<Onset>& moments = tabbed.moments;
    const size_t unplaced = tabbed.unplaced;
    if (piece.name == rm::unplayableChordNotes().name) {
        EXPECT_EQ(unplaced, 3u);
    }
    if (piece.name == rm::twelveNoteChord().name) {
        EXPECT_EQ(tab.getNumEntities(), 8) << "the chord's last two notes in a column of their own";
    }
    ASSERT_EQ(file.onsets.size(), moments.size());
    for (size_t m = 0; m < moments.size(); ++m) {
        EXPECT_LE(std::llabs(file.onsets[m].at - moments[m].at), kOnsetTolerance)
            << "moment " << m << " starts at " << file.onsets[m].at << " of " << kUnitsPerWhole << ", the MIDI at "
            << moments[m].at;
        EXPECT_EQ(file.onsets[m].pitches, moments[m].pitches) << "moment " << m;
    }

    if (unplaced == 0) {
        EXPECT_TRUE(capturedMessages().messages().empty());
    } else {
        ASSERT_EQ(capturedMessages().messages().size(), 1u);
        EXPECT_TRUE(capturedMessages().messages()[0].text.Contains(wxString::Format("%zu note(s)", unplaced)))
            << capturedMessages().messages()[0].text;
    }
}

} // namespace

TEST(ConvertedPieces, PageAndExportKeepTheMusicsBarsOnsetsAndPitches) {
    std::vector<rm::Piece> pieces = rm::exportEdgePieces();
    for (const rm::Piece& piece : rm::allPieces())
        pieces.push_back(piece);
    const std::string dir = makeTempDir();
    for (const rm::Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        TablatureDocument tab;
        convertPiece(piece, tab);
        checkPage(piece, tab);
        checkExport(piece, tab, dir + "/export.ptb");
    }
}
