#pragma once
// The meter a Power Tab export writes for a meter of the music. The file holds 1 to 32 beats
// of a half note down to a thirty-second; a meter outside that is written as one of the same
// bar length where the file has one, so that the bars stay where the music has them.
#include <optional>
#include <vector>

#include "powertab/PowerTabExportBuilder.h"

namespace quarvel {

// The meter itself where the file holds it, else the one of the same bar length whose beat
// amount is nearest the music's (40/4 as 20/2, 2/1 as 4/2, 64/16 as 32/8, 6/64 as 3/32).
// None where no meter of the file has that bar length (more than 16 whole notes, an odd
// count of sixty-fourths, a note value that is no power of two) or for a broken meter.
std::optional<PowerTabExportBuilder::MeterChange> sameLengthMeter(const PowerTabExportBuilder::MeterChange& meter);

// Whether two meters are one (numerator and note value), wherever they change.
bool sameMeter(const PowerTabExportBuilder::MeterChange& a, const PowerTabExportBuilder::MeterChange& b);

// How each meter change of the music fared in the export.
struct MeterChangeUse {
    bool met = false;     // in force somewhere in the music written
    bool barred = false;  // a written bar took it (at its start)
};

// The meters of the music that no bar of the file carries, once each, in the order of
// their changes. A bar carries a meter when it holds the meter itself or, for a meter the
// file cannot hold as it stands, one of the same bar length; changes the music never meets
// (before its start, after its end) are not of it.
struct LostMeters {
    std::vector<PowerTabExportBuilder::MeterChange> meters;
    bool someWithoutFileMeter = false;  // one of them took bars, written in 4/4
    bool someReplaced = false;          // one took no bar: another change or the end came first
};
LostMeters lostMeters(const std::vector<PowerTabExportBuilder::MeterChange>& changes, const std::vector<MeterChangeUse>& uses,
                      const std::vector<PowerTabExportBuilder::MeterChange>& writtenMeters);

} // namespace quarvel
