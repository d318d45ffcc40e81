#pragma once
// Where the heads, dots and sharps of one chord go, so that notes a second apart stay
// readable: a head a second from its neighbour moves to the other side of the stem, dots
// stand in spaces, and sharps stand in columns to the left, the highest nearest the heads.
// Computed once per chord; nothing here draws or needs a display.
#include <vector>

namespace quarvel {

enum class StemDirection { Up, Down };

// One note of a chord as the staff shows it: its line or space in diatonic steps (one step
// higher is one line or space higher; even steps are lines) and whether it carries a sharp.
// A note that is not shown (no pitch on the staff) takes no place.
struct StaffNote {
    int step;
    bool sharp;
    bool shown = true;
};

struct ChordEngraving {
    // Per note, in the order given: how many head widths its head stands across the stem
    // from the normal side (right of the stem for a stem up, left for a stem down); its
    // sharp's column, 0 nearest the heads (-1 without a sharp); and how many steps above its
    // head its dot stands, in a space that no other head's dot takes.
    std::vector<int> headColumn;
    std::vector<int> sharpColumn;
    std::vector<int> dotSteps;
    int headColumns = 0;   // head widths across the stem that the chord reaches
    int sharpColumns = 0;  // columns of sharps
    int stemNote = -1;     // the note that carries stem and flags: the normal-side head farthest from the stem's start
};

// Going from the end of the chord where the stem starts (the lowest head for a stem up),
// each head takes the first column, from the normal side across the stem, where no head a
// second away or at its step stands: a second above a normal-side head goes to the other
// side, the next one back. Notes at the same step with the same sharp are one head. Sharps,
// highest first, take the first column where every sharp is at least sharpSteps away.
ChordEngraving engraveChord(const std::vector<StaffNote>& notes, StemDirection stem, int sharpSteps);

// Pixel sizes of the marks of one note value, in columns from the x where a lone note of
// that value stands.
struct MarkSizes {
    int loneRight;    // last column of a lone note: head, stem, flags, dot, ledger lines
    int headRight;    // last column of a head alone with its dot and ledger lines
    int headWidth;    // how far a head across the stem stands from the normal side
    int sharpLeft;    // first column of a sharp in the column nearest the heads
    int sharpColumn;  // width of a column of sharps
};

// The columns that a chord drawn with one note value covers, from its x (both ends
// included): its columns of sharps on the left, its heads across the stem with their dots
// on the right.
struct ChordWidth {
    int left;    // the leftmost sharp's first column; 0 without sharps
    int right;   // the last column
    int across;  // how much further right than a lone note's its farthest head stands
};
ChordWidth chordWidth(const ChordEngraving& chord, const MarkSizes& sizes);

} // namespace quarvel
