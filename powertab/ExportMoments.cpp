#include "powertab/ExportMoments.h"

#include <algorithm>

#include "powertab/Note.h"
#include "tabview/NoteValues.h"

namespace quarvel {

std::vector<ExportMoment> exportMoments(const PowerTabExportBuilder::Input& input, LeftOutNotes& leftOut) {
    const int strings = static_cast<int>(input.openNotes.size());
    const bool ticksHold = NoteValues::ticksPerQuarter(input.timeDivision) > 0;
    std::vector<ExportMoment> moments;
    long previousStart = 0;
    for (const auto& column : input.columns) {
        if (column.empty())
            continue;
        const auto& first = column[0];
        // The notes of a chord beyond a column's ten stand in a column of their own at the
        // chord's tick: they sound with the chord and take no time of their own.
        const bool joins = ticksHold && !moments.empty() && first.startTick == previousStart;
        if (!joins) {
            ExportMoment moment;
            moment.startTick = first.startTick;
            moment.endTick = first.endTick;
            moment.length = first.length;
            moments.push_back(moment);
        } else {
            ExportMoment& moment = moments.back();
            moment.endTick = std::max(moment.endTick, first.endTick);
            if (first.length > moment.length)
                moment.length = first.length;
        }
        previousStart = first.startTick;

        ExportMoment& moment = moments.back();
        for (const auto& note : column) {
            const int string = strings - note.stringNum - 1;
            if (note.impossible) {
                ++leftOut.unplaced;  // its string and fret are no placement: another pitch
            } else if (note.stringNum < 0 || note.stringNum >= strings || string > static_cast<int>(::Note::MAX_STRING) ||
                       note.fretNum < 0 || note.fretNum > ::Note::MAX_FRET_NUMBER) {
                ++leftOut.beyondFile;
            } else if (std::any_of(moment.notes.begin(), moment.notes.end(),
                                   [&](const ExportMoment::Note& held) { return held.string == static_cast<wxUint32>(string); })) {
                ++leftOut.stringInUse;  // a Power Tab position holds one note per string
            } else {
                moment.notes.push_back({static_cast<wxUint32>(string), static_cast<wxUint8>(note.fretNum)});
            }
        }
    }
    return moments;
}

} // namespace quarvel
