#include "powertab/ExportMeter.h"

#include <cmath>

#include "powertab/TimeSignature2.h"

namespace quarvel {

std::optional<PowerTabExportBuilder::MeterChange> sameLengthMeter(const PowerTabExportBuilder::MeterChange& meter) {
    if (meter.numerator <= 0 || meter.denominator <= 0)
        return std::nullopt;
    std::optional<PowerTabExportBuilder::MeterChange> nearest;
    double nearestDistance = 0.0;
    for (long long amount = TimeSignature2::MIN_BEATAMOUNT; amount <= TimeSignature2::MAX_BEATAMOUNT; amount *= 2) {
        const long long scaled = static_cast<long long>(meter.numerator) * amount;
        if (scaled % meter.denominator != 0)
            continue;
        const long long beats = scaled / meter.denominator;
        if (beats < TimeSignature2::MIN_BEATSPERMEASURE || beats > TimeSignature2::MAX_BEATSPERMEASURE)
            continue;
        // Nearest on the scale of note values: 40/8 becomes 20/4, not 10/2.
        const double distance = std::fabs(std::log2(static_cast<double>(amount)) - std::log2(static_cast<double>(meter.denominator)));
        if (!nearest || distance < nearestDistance) {
            nearest = PowerTabExportBuilder::MeterChange{static_cast<int>(beats), static_cast<int>(amount), meter.tick};
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace quarvel
