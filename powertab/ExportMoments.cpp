#include "powertab/ExportMoments.h"

#include <algorithm>
#include <optional>

#include "music/ColumnMoments.h"
#include "powertab/Note.h"

namespace quarvel {

std::vector<ExportMoment> exportMoments(const PowerTabExportBuilder::Input& input, LeftOutNotes& leftOut) {
    const int strings = static_cast<int>(input.openNotes.size());
    std::vector<std::optional<long>> starts;
    for (const auto& column : input.columns)
        starts.push_back(column.empty() ? std::optional<long>() : column[0].startTick);
    const ColumnMoments chords(starts);
    std::vector<ExportMoment> moments;
    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        const auto& column = input.columns[c];
        if (column.empty())
            continue;
        const auto& first = column[0];
        // The notes of a chord beyond a column's ten stand in a column of their own at the
        // chord's tick: they sound with the chord and take no time of their own.
        if (chords.first(static_cast<int>(c)) == static_cast<int>(c)) {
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
