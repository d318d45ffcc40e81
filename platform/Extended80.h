#pragma once
#include <array>
#include <cstdint>

// The 10-byte big-endian IEEE extended format that the toolkit's data streams use for
// floating-point values: 1 sign bit, 15-bit exponent (bias 16383), 64-bit mantissa with
// an explicit integer bit. 120.0 encodes as 40 05 F0 00 00 00 00 00 00 00.
namespace quarvel {

using Extended80 = std::array<std::uint8_t, 10>;

// Infinity and NaN encode as the infinity of the sign (the toolkit does the same).
Extended80 encodeExtended80(double value);

// An all-ones exponent decodes as infinity; other values decode exactly where a double can hold them.
double decodeExtended80(const Extended80& bytes);

} // namespace quarvel
