#pragma once
// The moments of a tab as the Power Tab export writes them: the notes that start together,
// each with the string and fret the file gives it, and the notes that the file cannot take.
#include <cstddef>
#include <vector>

#include <wx/defs.h>

#include "powertab/PowerTabExportBuilder.h"

namespace quarvel {

struct ExportMoment {
    struct Note {
        wxUint32 string;  // Power Tab's count: 0 is the highest-sounding string
        wxUint8 fret;
    };
    // The timing of the moment's first column: a column's notes last as long as its first.
    long startTick = 0;
    long endTick = 0;
    float length = 0.0f;  // whole notes
    std::vector<Note> notes;  // none when every note was left out: the moment is a rest
};

// Notes that a moment leaves out, by reason.
struct LeftOutNotes {
    std::size_t unplaced = 0;      // the conversion could not place them (impossible)
    std::size_t beyondFile = 0;    // on a string beyond the seventh or a fret above 29
    std::size_t stringInUse = 0;   // on a string another note of the moment already holds
};

// One moment per chord of the tab (ColumnMoments: a column and the columns after it at its
// tick, which hold the notes of a chord beyond a column's ten); the notes of those columns
// join it where their strings are free. Columns without notes are skipped.
std::vector<ExportMoment> exportMoments(const PowerTabExportBuilder::Input& input, LeftOutNotes& leftOut);

} // namespace quarvel
