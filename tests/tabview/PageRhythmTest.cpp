// The page's rhythm is made once per tab: every layout (each width, the printout, every paint)
// shares it until the columns, the meter map or the time division change, by whatever path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "music/Instrument.h"
#include "platform/FileIO.h"
#include "tabview/PageRhythm.h"
#include "tabview/QvlFile.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Eight quarter notes in 4/4.
void fillEightQuarters(TablatureDocument& doc) {
    prepare(doc);
    addRun(doc, 8, kQuarter);
}

// Where the moments of both rhythms fall, column by column, and the bars that hold them.
void expectSameRhythm(const PageRhythm& made, const PageRhythm& fresh, int columns) {
    // The loop runs up to and including columns, so the position one past the last column is
    // compared too. Both rhythms must agree on whether each position has a moment.
    for (int c = 0; c <= columns; ++c) {
        SCOPED_TRACE(c);
        const PageRhythm::Moment* a = made.momentAt(c);
        const PageRhythm::Moment* b = fresh.momentAt(c);
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (!a) continue;
        EXPECT_EQ(a->start, b->start);
        EXPECT_EQ(a->end, b->end);
        // The bar is checked at both ends of the moment. A moment that crosses a bar line is
        // therefore compared in both of its bars.
        for (PageRhythm::Units at : {a->start, a->end}) {
            EXPECT_EQ(made.barAt(at).start, fresh.barAt(at).start);
            EXPECT_EQ(made.barAt(at).length, fresh.barAt(at).length);
            EXPECT_EQ(made.barAt(at).meter, fresh.barAt(at).meter);
        }
    }
}

// Fills a fresh document through the callback and returns its .qvl encoding. If the encode fails,
// the test is marked failed but whatever bytes were written are still returned.
std::vector<std::uint8_t> qvlOf(const std::function<void(TablatureDocument&)>& fill) {
    TablatureDocument doc;
    fill(doc);
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(QvlFile::encode(doc, bytes));
    return bytes;
}

} // namespace

// Each case starts from eight quarters, keeps the shared rhythm, applies one change and asks
// again. The new rhythm must be a different object, must match one built directly from the
// document, and must be shared by the next call.
TEST(PageRhythm, IsMadeAgainAfterEveryChangeToWhatItReads) {
    // Each change moves some moment or bar of the eight quarters.
    const struct {
        const char* name;
        std::function<void(TablatureDocument&)> change;
    } cases[] = {
        {"a note added", [](TablatureDocument& doc) { addSingle(doc, {3, 2, 8 * kQuarter, 9 * kQuarter}); }},
        {"a chord added",
         [](TablatureDocument& doc) { addChord(doc, {{1, 0, 9 * kQuarter, 10 * kQuarter}, {2, 2, 9 * kQuarter, 10 * kQuarter}}); }},
        {"a chord ended after its rhythm was made",
         [](TablatureDocument& doc) {
             doc.beginChord();
             addSingle(doc, {1, 0, 9 * kQuarter, 10 * kQuarter});
             // The rhythm is taken while the chord is still open, so ending the chord has to drop
             // it on its own.
             PageRhythm::of(doc);
             doc.endChord();
         }},
        {"eleven notes of a chord not yet ended",  // the first ten fill a column
         [](TablatureDocument& doc) {
             doc.beginChord();
             // All eleven notes sit at the same start tick inside one open chord, so the eleventh
             // runs past the column the first ten fill.
             for (int k = 0; k < 11; ++k) addSingle(doc, {k % 6, k, 9 * kQuarter, 10 * kQuarter});
         }},
        {"the last column removed", [](TablatureDocument& doc) { doc.removeLastNote(); }},
        {"the columns emptied", [](TablatureDocument& doc) { doc.clearCanvas(); }},
        {"a note's end edited in place",
         [](TablatureDocument& doc) {
             // This edits in place through editColumns rather than adding or removing: the eighth
             // column's first note now ends half a quarter earlier.
             doc.editColumns([](TabEntity* columns, int) { columns[7].notes[0].endTick -= kQuarter / 2; });
         }},
        {"the start moved to tick 0",
         [](TablatureDocument& doc) {
             doc.clearCanvas();
             // The run starts half a quarter late and its rhythm is taken. Only normalise, which
             // moves the start to tick 0, changes the moments after that.
             addRun(doc, 8, kQuarter, kQuarter / 2);
             PageRhythm::of(doc);
             doc.normalise();
         }},
        {"the meter map set",
         [](TablatureDocument& doc) {
             // A single 3/4 meter regroups the eight quarters into bars of three, which moves bar
             // starts and lengths.
             const TimeSignature three{3, 4, 0};
             doc.setTimeSigMap(1, &three);
         }},
        {"the time division set", [](TablatureDocument& doc) { doc.setTimeDivision(2 * kTicksPerQuarter); }},
        {"the time division set in the context", [](TablatureDocument& doc) { doc.getContext()->setTimeDivision(240); }},
        {"a copy of another tab",
         [](TablatureDocument& doc) {
             TablatureDocument other;
             prepare(other);
             addRun(other, 3, kQuarter / 4);
             // copyFrom replaces the columns with three notes a quarter of kQuarter long from a
             // separately prepared tab.
             doc.copyFrom(other);
         }},
        {"a .qvl file loaded",
         [](TablatureDocument& doc) {
             const std::string path = makeTempDir() + "/rhythm.qvl";
             // The rhythm must be dropped by the file path as well, through writeFileAtomically
             // and loadFromFile.
             ASSERT_TRUE(writeFileAtomically(path, qvlOf([](TablatureDocument& d) {
                 prepare(d);
                 addRun(d, 5, kQuarter / 2);
             })));
             ASSERT_TRUE(doc.loadFromFile(path));
         }},
        {"a .qvl read that fails after the columns",
         [](TablatureDocument& doc) {
             // The encoding of a tab without notes serves only to find the first byte where column
             // data differs.
             const std::vector<std::uint8_t> none = qvlOf(prepare);
             std::vector<std::uint8_t> bytes = qvlOf([](TablatureDocument& d) {
                 prepare(d);
                 addRun(d, 8, kQuarter / 2);
             });
             // Cut inside the columns, past the first one: the column count is the first
             // difference from a tab without notes.
             const auto count = std::mismatch(none.begin(), none.end(), bytes.begin()).first - none.begin();
             // Cuts the file 120 bytes past that first difference; decode is then expected to
             // fail.
             bytes.resize(static_cast<std::size_t>(count) + 120);
             ASSERT_NE(QvlFile::decode(bytes.data(), bytes.size(), doc), QvlFile::ReadResult::Ok);
             // The failed read has still replaced the first column with a note half a quarter
             // long, so the tab really changed.
             ASSERT_EQ(doc.getTabEntities()[0].notes[0].endTick, kQuarter / 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        fillEightQuarters(doc);
        // Holding the old rhythm keeps it alive, so the new one cannot take its address and
        // EXPECT_NE compares two live objects.
        const std::shared_ptr<const PageRhythm> before = PageRhythm::of(doc);
        c.change(doc);
        const std::shared_ptr<const PageRhythm> after = PageRhythm::of(doc);
        EXPECT_NE(after, before);
        // PageRhythm(doc) builds an unshared rhythm from the document, used as the reference.
        expectSameRhythm(*after, PageRhythm(doc), doc.getNumEntities());
        // A second call with nothing changed in between must return the same object.
        EXPECT_EQ(PageRhythm::of(doc), after);
    }
}

// Each change here leaves the columns, meter map and time division as they were, so the very same
// shared object must come back.
TEST(PageRhythm, IsKeptThroughChangesThatLeaveTheColumnsAndMetersAlone) {
    const struct {
        const char* name;
        std::function<void(TablatureDocument&)> change;
    } cases[] = {
        {"the tempo map",
         [](TablatureDocument& doc) {
             const Tempo slow{60.0f, 0};
             doc.setTempoMap(1, &slow);
         }},
        {"the instrument",
         [](TablatureDocument& doc) {
             Guitar bass(4, 20);
             bass.setTuning(28, 33, 38, 43);
             doc.setInstrument(&bass);
             doc.setInstrumentName("Bass (4 strings)");
         }},
        {"texts, scores and flags",
         [](TablatureDocument& doc) {
             doc.setTitle("Another");
             doc.setTrackName("Lead");
             doc.setLyrics("la");
             doc.setGlobalScore(5);
             doc.setSaved(false);
             // Transposition goes through the context but touches neither the columns nor the
             // meters.
             doc.getContext()->setTranspositionValue(3);
         }},
        {"the same time division again", [](TablatureDocument& doc) { doc.getContext()->setTimeDivision(kTicksPerQuarter); }},
        {"a chord ended twice", [](TablatureDocument& doc) { doc.endChord(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        fillEightQuarters(doc);
        const std::shared_ptr<const PageRhythm> first = PageRhythm::of(doc);
        // Two calls in a row must already agree before any change.
        EXPECT_EQ(PageRhythm::of(doc), first);
        c.change(doc);
        EXPECT_EQ(PageRhythm::of(doc), first);
        ASSERT_NE(first->momentAt(7), nullptr);
        // The eighth column still ends at tick 192 in the kept rhythm, so keeping it left no stale
        // moment.
        EXPECT_EQ(first->momentAt(7)->end, 192);
    }
}
