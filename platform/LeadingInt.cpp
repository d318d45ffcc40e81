/*
 * Skips leading blanks and reads an optional sign, then the digits. The magnitude is built in a
 * long long so that each new digit can be checked against the int range before anything overflows.
 */
#include "platform/LeadingInt.h"

#include <climits>
#include <cwctype>

namespace quarvel {

int parseLeadingInt(const wxString& text) {
    auto it = text.begin();
    const auto end = text.end();
    while (it != end && std::iswspace(static_cast<wint_t>(static_cast<wxChar>(*it)))) ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-')) {
        negative = (*it == '-');
        ++it;
    }
    long long magnitude = 0;
    // -INT_MIN is one more than INT_MAX, so "-2147483648" parses exactly while "2147483648"
    // saturates to INT_MAX.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; it != end && *it >= '0' && *it <= '9'; ++it) {
        magnitude = magnitude * 10 + (static_cast<wxChar>(*it) - '0');
        // The check runs after every digit, so the magnitude never exceeds limit*10+9. That is far
        // inside long long, so the next multiplication cannot overflow.
        if (magnitude > limit) {
            magnitude = limit;  // saturated; the remaining digits cannot bring it back
            break;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace quarvel
