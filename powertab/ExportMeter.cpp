/*
 * Chooses the meters a Power Tab export writes and reports the ones its bars did not carry.
 * sameLengthMeter tries each beat amount the file allows and keeps one giving a whole, in-range
 * beat count with the same bar length, nearest the original note value. lostMeters uses that
 * choice, with sameMeter and a bar-length comparison, to decide for each met change whether some
 * written bar carried it. It also sorts the uncarried meters by whether they ever took a bar.
 */
#include "powertab/ExportMeter.h"

#include <algorithm>
#include <cmath>

#include "powertab/TimeSignature2.h"

namespace quarvel {

std::optional<PowerTabExportBuilder::MeterChange> sameLengthMeter(const PowerTabExportBuilder::MeterChange& meter) {
    // Zero or negative parts would divide by zero or give no bar length, so they give no meter.
    if (meter.numerator <= 0 || meter.denominator <= 0)
        return std::nullopt;
    std::optional<PowerTabExportBuilder::MeterChange> nearest;
    double nearestDistance = 0.0;
    // The amount doubles on each pass, so only powers of two from the minimum upward are tried.
    for (long long amount = TimeSignature2::MIN_BEATAMOUNT; amount <= TimeSignature2::MAX_BEATAMOUNT; amount *= 2) {
        const long long scaled = static_cast<long long>(meter.numerator) * amount;
        // A remainder means this amount cannot give the bar length in whole beats: 3/64 at amount
        // 32 gives 96 % 64 = 32 and is skipped.
        if (scaled % meter.denominator != 0)
            continue;
        const long long beats = scaled / meter.denominator;
        if (beats < TimeSignature2::MIN_BEATSPERMEASURE || beats > TimeSignature2::MAX_BEATSPERMEASURE)
            continue;
        // Nearest on the scale of note values: 40/8 becomes 20/4, not 10/2.
        const double distance = std::fabs(std::log2(static_cast<double>(amount)) - std::log2(static_cast<double>(meter.denominator)));
        // Only a strictly smaller distance replaces the choice, so on a tie the smaller amount,
        // found first, is kept.
        if (!nearest || distance < nearestDistance) {
            // The change's tick is kept, so the result stands where the music's change does.
            nearest = PowerTabExportBuilder::MeterChange{static_cast<int>(beats), static_cast<int>(amount), meter.tick};
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool sameMeter(const PowerTabExportBuilder::MeterChange& a, const PowerTabExportBuilder::MeterChange& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

LostMeters lostMeters(const std::vector<PowerTabExportBuilder::MeterChange>& changes, const std::vector<MeterChangeUse>& uses,
                      const std::vector<PowerTabExportBuilder::MeterChange>& writtenMeters) {
    using MeterChange = PowerTabExportBuilder::MeterChange;
    // Bar lengths are compared by cross-multiplying in long long: 3/4 and 6/8 match because 3 × 8
    // equals 6 × 4.
    const auto sameBarLength = [](const MeterChange& a, const MeterChange& b) {
        return a.denominator > 0 && b.denominator > 0 &&
               static_cast<long long>(a.numerator) * b.denominator == static_cast<long long>(b.numerator) * a.denominator;
    };
    LostMeters lost;
    for (std::size_t m = 0; m < changes.size() && m < uses.size(); ++m) {
        const MeterChange& meter = changes[m];
        // Changes the music never meets, and meters already listed, are skipped, so each lost
        // meter appears once, in change order.
        if (!uses[m].met || std::any_of(lost.meters.begin(), lost.meters.end(),
                                        [&](const MeterChange& named) { return sameMeter(named, meter); }))
            continue;
        const std::optional<MeterChange> held = sameLengthMeter(meter);
        // A bar of the same length counts as carrying the meter only when the file cannot write
        // the meter unchanged. So a 20/2 bar carries 40/4, but a 6/8 bar does not carry 3/4.
        const bool heldAsItStands = held && sameMeter(*held, meter);
        const bool carried = std::any_of(writtenMeters.begin(), writtenMeters.end(), [&](const MeterChange& bar) {
            return sameMeter(bar, meter) || (!heldAsItStands && sameBarLength(bar, meter));
        });
        if (carried)
            continue;
        bool barred = false;  // by any change to this meter
        // Every change to this meter is checked, not only the current one, so one barred
        // occurrence marks them all.
        for (std::size_t k = 0; k < changes.size() && k < uses.size(); ++k)
            barred = barred || (uses[k].barred && sameMeter(changes[k], meter));
        lost.meters.push_back(meter);
        // barred chooses which flag to set, and both flags can end up true across different
        // meters.
        if (barred)
            lost.someWithoutFileMeter = true;
        else
            lost.someReplaced = true;
    }
    return lost;
}

} // namespace quarvel
