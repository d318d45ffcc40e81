/*
 * Checks the instrument model: each string's open note and fret count, which pitches a string
 * reaches and at which fret, and how a guitar passes tuning and fret changes down to its strings.
 * Notes come from noteOf and a six-string guitar from standardGuitar. The tests then ask each
 * string in turn, the way a caller choosing a string and fret for a note would. The model is
 * reached through the Instrument interface wherever a pointer is used, so the base calls are what
 * get tested.
 */
#include <memory>

#include <gtest/gtest.h>

#include "music/Instrument.h"

namespace {

// Only the pitch is set, because canPlayNote and findNoteFret are the only readers of these notes
// here.
MIDINote noteOf(int pitch) {
    MIDINote note;
    note.pitch = static_cast<std::uint8_t>(pitch);
    return note;
}

// Open notes run from string 0 (40) up to string 5 (64). Every string gets 22 frets. The guitar is
// returned as an Instrument, so callers go through the base interface.
std::unique_ptr<Instrument> standardGuitar() {
    auto guitar = std::make_unique<Guitar>(6, 22);
    guitar->setTuning(40, 45, 50, 55, 59, 64);
    return guitar;
}

} // namespace

// The argument type picks the meaning: a char is an open note and an int is a fret count. So
// InstrString(24) keeps the default open note 48 and gets 24 frets. That is why the open note 40
// is passed as char{40}.
TEST(InstrString, DefaultsAndConstructors) {
    EXPECT_EQ(InstrString().getTuning(), 48);
    EXPECT_EQ(InstrString().getNumFrets(), 35);
    EXPECT_EQ(InstrString(char{40}).getTuning(), 40);
    EXPECT_EQ(InstrString(char{40}).getNumFrets(), 35);
    EXPECT_EQ(InstrString(char{40}, 19).getNumFrets(), 19);
    EXPECT_EQ(InstrString(24).getTuning(), 48);
    EXPECT_EQ(InstrString(24).getNumFrets(), 24);
}

// The reach runs from the open note to the open note plus the fret count, both ends included. Here
// 40 + 22 = 62 is playable at fret 22, while 63 and 39 fall outside.
TEST(InstrString, PlayableRangeAndFret) {
    InstrString string(char{40}, 22);
    EXPECT_TRUE(string.canPlayNote(noteOf(62)));
    EXPECT_EQ(string.findNoteFret(noteOf(62)), 22);
    EXPECT_FALSE(string.canPlayNote(noteOf(63)));
    EXPECT_FALSE(string.canPlayNote(noteOf(39)));
    // The sum is taken in int, so a high string reaches past 127.
    InstrString high(static_cast<char>(120), 20);
    EXPECT_TRUE(high.canPlayNote(noteOf(140)));

    string.playFret(5);
    EXPECT_EQ(string.getPlayedFret(), 5);
    // Fret 30 lies past the string's 22 frets, so the call is ignored and fret 5 stays played.
    string.playFret(30);
    EXPECT_EQ(string.getPlayedFret(), 5);
}

// Expected pairs are listed in string order. For example, 64 on string 1 (open 45) is fret 19, and
// 86 = 64 + 22 is reached only by the top string at its last fret.
TEST(Guitar, WhichStringsPlayAPitch) {
    const auto guitar = standardGuitar();
    struct Case { int pitch; std::vector<std::pair<int, int>> stringAndFret; };
    const Case cases[] = {
        {40, {{0, 0}}},
        {64, {{1, 19}, {2, 14}, {3, 9}, {4, 5}, {5, 0}}},
        {86, {{5, 22}}},
        {39, {}},
        {87, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        std::vector<std::pair<int, int>> found;
        // Strings are walked from 0 upward, so found comes out in the same order as the expected
        // lists.
        for (int s = 0; s < guitar->getNumStrings(); ++s) {
            const InstrString* string = guitar->getString(s);
            if (string->canPlayNote(noteOf(c.pitch))) found.emplace_back(s, string->findNoteFret(noteOf(c.pitch)));
        }
        EXPECT_EQ(found, c.stringAndFret);
    }
}

// Strings of a guitar built with a count keep the default open note 48 and take the guitar's fret
// count. Guitar() gives 6 strings and 22 frets, and Guitar(7) keeps the 22 frets.
TEST(Guitar, ConstructorsGiveDefaultStrings) {
    Guitar fourString(4, 24);
    EXPECT_EQ(fourString.getNumStrings(), 4);
    EXPECT_EQ(fourString.getNumFrets(), 24);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(fourString.getIndividualTuning(s), 48);
        EXPECT_EQ(fourString.getString(s)->getNumFrets(), 24);
    }
    EXPECT_EQ(Guitar().getNumStrings(), 6);
    EXPECT_EQ(Guitar().getNumFrets(), 22);
    EXPECT_EQ(Guitar(7).getNumStrings(), 7);
    EXPECT_EQ(Guitar(7).getNumFrets(), 22);
}

// Indices outside 0 to 5 read as 0, and writes to them change nothing.
TEST(Guitar, TuningByIndexIgnoresIndicesOutsideTheNeck) {
    auto guitar = standardGuitar();
    EXPECT_EQ(guitar->getIndividualTuning(-1), 0);
    EXPECT_EQ(guitar->getIndividualTuning(6), 0);
    guitar->setIndividualTuning(-1, 30);
    guitar->setIndividualTuning(6, 30);
    const int expected[] = {40, 45, 50, 55, 59, 64};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(guitar->getIndividualTuning(s), expected[s]);
    guitar->setIndividualTuning(0, 38);  // drop D
    EXPECT_EQ(guitar->getIndividualTuning(0), 38);
    // Open notes are unsigned bytes.
    guitar->setIndividualTuning(1, static_cast<char>(200));
    EXPECT_EQ(guitar->getIndividualTuning(1), 200);
}

// One call updates the guitar's own fret count and that of every string, whatever the number of
// strings.
TEST(Guitar, SetNumFretsReachesEveryString) {
    auto guitar = standardGuitar();
    guitar->setNumFrets(19);
    EXPECT_EQ(guitar->getNumFrets(), 19);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(guitar->getString(s)->getNumFrets(), 19);
    Guitar seven(7, 22);
    seven.setNumFrets(4);
    for (int s = 0; s < 7; ++s) EXPECT_EQ(seven.getString(s)->getNumFrets(), 4);
}

// The copy keeps the string count, the fret count and every open note. Each copied string gets the
// guitar's 24 frets, so string 2's own 5 is not carried over.
TEST(Guitar, CopyKeepsCountsAndOpenNotesButNotPerStringFrets) {
    Guitar bass(4, 24);
    bass.setTuning(28, 33, 38, 43);
    bass.getString(2)->setNumFrets(5);
    // The test takes ownership of the returned copy through unique_ptr.
    std::unique_ptr<Instrument> copy(quarvel::copyInstrument(bass));
    EXPECT_EQ(copy->getNumStrings(), 4);
    EXPECT_EQ(copy->getNumFrets(), 24);
    const int expected[] = {28, 33, 38, 43};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(copy->getIndividualTuning(s), expected[s]);
        EXPECT_EQ(copy->getString(s)->getNumFrets(), 24);
    }
}
