#pragma once
// The meter a Power Tab export writes for a meter of the music. The file holds 1 to 32 beats
// of a half note down to a thirty-second; a meter outside that is written as one of the same
// bar length where the file has one, so that the bars stay where the music has them.
#include <optional>

#include "powertab/PowerTabExportBuilder.h"

namespace quarvel {

// The meter itself where the file holds it, else the one of the same bar length whose beat
// amount is nearest the music's (40/4 as 20/2, 2/1 as 4/2, 64/16 as 32/8, 6/64 as 3/32).
// None where no meter of the file has that bar length (more than 16 whole notes, an odd
// count of sixty-fourths, a note value that is no power of two) or for a broken meter.
std::optional<PowerTabExportBuilder::MeterChange> sameLengthMeter(const PowerTabExportBuilder::MeterChange& meter);

} // namespace quarvel
