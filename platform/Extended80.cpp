/*
 * Converts between doubles and the 10-byte extended format. Both directions use the same layout:
 * sign and 15-bit exponent in the first two bytes, then the 64-bit mantissa high byte first, its
 * top bit the integer bit.
 */
#include "platform/Extended80.h"

#include <cmath>

namespace quarvel {

Extended80 encodeExtended80(double value) {
    Extended80 out{};
    std::uint16_t sign = 0;
    // The sign is taken off first so the rest works on a non-negative value; NaN gets no sign bit.
    if (std::signbit(value) && !std::isnan(value)) {
        sign = 0x8000;
        value = -value;
    }
    std::uint16_t exponentField = 0;
    std::uint64_t mantissa = 0;
    if (value == 0.0) {
        exponentField = sign;
    } else if (!std::isfinite(value)) {
        exponentField = sign | 0x7FFF;
    } else {
        int exponent = 0;
        const double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent, 0.5 <= fraction < 1
        // Integer bit at the top of the 64-bit mantissa: value = (mantissa / 2^63) * 2^(exponent - 1).
        int biased = exponent - 1 + 16383;
        // A fraction in [0.5, 1) times 2^64 puts its leading 1 at bit 63. For 120.0, frexp gives
        // 0.9375 and exponent 7, biased is 16389 (0x4005) and the mantissa 0xF000000000000000.
        double scaled = std::ldexp(fraction, 64);
        if (biased <= 0) {  // denormal in the extended format (cannot happen for doubles, kept for completeness)
            scaled = std::ldexp(scaled, biased);
            biased = 0;
        }
        mantissa = static_cast<std::uint64_t>(scaled);
        exponentField = static_cast<std::uint16_t>(sign | biased);
    }
    // The exponent field goes high byte first, then the mantissa from bit 63 down.
    out[0] = static_cast<std::uint8_t>(exponentField >> 8);
    out[1] = static_cast<std::uint8_t>(exponentField & 0xFF);
    for (int i = 0; i < 8; ++i)
        out[2 + i] = static_cast<std::uint8_t>(mantissa >> (56 - 8 * i));
    return out;
}

double decodeExtended80(const Extended80& bytes) {
    const bool negative = (bytes[0] & 0x80) != 0;
    const int exponent = ((bytes[0] & 0x7F) << 8) | bytes[1];
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa = (mantissa << 8) | bytes[2 + i];
    double value;
    // The sign bit is applied at the end, so a negative zero or infinity keeps its sign.
    if (exponent == 0 && mantissa == 0) {
        value = 0.0;
    } else if (exponent == 0x7FFF) {
        value = HUGE_VAL;
    } else {
        // The halves are converted separately because each 32-bit half fits a double exactly. high
        // holds bits 63 to 32, hence the scale 2^(shift-31). For 120.0, shift is 6 and high
        // 0xF0000000 times 2^-25 gives 120.
        const std::uint32_t high = static_cast<std::uint32_t>(mantissa >> 32);
        const std::uint32_t low = static_cast<std::uint32_t>(mantissa & 0xFFFFFFFFu);
        const int shift = exponent - 16383;
        value = std::ldexp(static_cast<double>(high), shift - 31) + std::ldexp(static_cast<double>(low), shift - 63);
    }
    return negative ? -value : value;
}

} // namespace quarvel
