/*
 * Reads a format 1.0 time signature's system, position and packed meter word. DecodeMeter unpacks
 * the word, and ConstructTimeSignature2 applies the result to a current TimeSignature2.
 */
#include "powertab/OldTimeSignature2.h"

#include "powertab/PowerTabInputStream.h"

const wxUint16 OldTimeSignature2::DEFAULT_SYSTEM = 0;
const wxUint8 OldTimeSignature2::DEFAULT_POSITION = 0;
const wxUint32 OldTimeSignature2::DEFAULT_DATA = 0;

OldTimeSignature2::OldTimeSignature2() : system(DEFAULT_SYSTEM), position(DEFAULT_POSITION), data(DEFAULT_DATA) {}

OldTimeSignature2::OldTimeSignature2(const OldTimeSignature2& other) : OldTimeSignature2() { *this = other; }

OldTimeSignature2::~OldTimeSignature2() = default;

const OldTimeSignature2& OldTimeSignature2::operator=(const OldTimeSignature2& other) {
    if (this != &other) {
        system = other.system;
        position = other.position;
        data = other.data;
    }
    return *this;
}

bool OldTimeSignature2::operator==(const OldTimeSignature2& other) const {
    return system == other.system && position == other.position && data == other.data;
}

bool OldTimeSignature2::operator!=(const OldTimeSignature2& other) const { return !operator==(other); }

bool OldTimeSignature2::DoDeserialize(PowerTabInputStream& stream, wxUint16 /*version*/) {
    stream >> system >> position >> data;
    return stream.CheckState();
}

OldTimeSignature2::Meter OldTimeSignature2::DecodeMeter() const {
    Meter meter{};
    // Bits 27 to 31 hold the beats per measure minus one, so a field of 3 gives 4 and the range is
    // 1 to 32.
    meter.beatsPerMeasure = static_cast<wxUint8>(((data >> 27) & 0x1F) + 1);
    // Bits 24 to 26 hold a power-of-two exponent: a field of 2 gives 1 << 2 = 4, and 0 to 7 span 1
    // to 128.
    meter.beatAmount = static_cast<wxUint8>(1u << ((data >> 24) & 0x07));
    meter.commonTime = (data & 0x400000) != 0;
    meter.cutTime = (data & 0x800000) != 0;
    const int shifts[4] = {15, 10, 5, 0};
    for (int i = 0; i < 4; ++i) {
        const wxUint8 field = static_cast<wxUint8>((data >> shifts[i]) & 0x1F);
        // Each five-bit beaming field is stored minus one, except that zero stays zero: a field of
        // 2 gives 3, and a field of 0 gives 0.
        meter.beat[i] = field == 0 ? 0 : static_cast<wxUint8>(field + 1);
    }
    return meter;
}

// Follows the document reader's decoding, so the two ways of turning an old time
// signature into a bar line's agree.
bool OldTimeSignature2::ConstructTimeSignature2(TimeSignature2& timeSignature) const {
    const Meter meter = DecodeMeter();
    if (!timeSignature.SetMeter(meter.beatsPerMeasure, meter.beatAmount))
        return false;
    timeSignature.Show();
    // If both bits are set, cut time wins because it is tested first.
    if (meter.cutTime)
        timeSignature.SetCutTime();
    else if (meter.commonTime)
        timeSignature.SetCommonTime();
    // The function returns whatever SetBeamingPattern reports.
    return timeSignature.SetBeamingPattern(meter.beat[0], meter.beat[1], meter.beat[2], meter.beat[3]);
}
