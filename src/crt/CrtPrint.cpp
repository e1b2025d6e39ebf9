// SPDX-License-Identifier: GPL-3.0-or-later
#include "crt/CrtPrint.h"

#include <charconv>

namespace korvid::crt {

namespace {

// 64-bit counts times 10^4 need more than 64 bits.
__extension__ typedef unsigned __int128 Uint128;

// Fills the buffer from its end, as the lowest digit comes first. The largest 128-bit value has 39
// digits, so 40 places are enough, and the do-while gives "0" for zero.
std::string DecimalOf(Uint128 value) {
    char digits[40];
    char* end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(p, end);
}

} // namespace

// Works in integers throughout. For 64, shift 10 and 3 decimals: 64 * 1000 / 1024 is 62 with 512
// left over, an exact half, so 63, printed as "0.063".
std::string FixedOfBinaryFraction(std::int64_t numerator, unsigned shift, unsigned decimals) {
    const bool negative = numerator < 0;
    // The magnitude of INT64_MIN fits in 64 unsigned bits.
    const Uint128 magnitude =
        negative ? static_cast<Uint128>(0) - static_cast<Uint128>(numerator) : static_cast<Uint128>(numerator);
    Uint128 scale = 1;
    for (unsigned i = 0; i < decimals; ++i)
        scale *= 10;
    const Uint128 denominator = static_cast<Uint128>(1) << shift;
    // At most 2^63 * 10^6, which is below 2^83, so neither this nor the doubled remainder below
    // overflows.
    const Uint128 scaled = magnitude * scale;
    Uint128 rounded = scaled / denominator;
    if (2 * (scaled % denominator) >= denominator)
        ++rounded;

    std::string text = negative ? "-" : "";
    text += DecimalOf(rounded / scale);
    if (decimals > 0) {
        std::string fraction = DecimalOf(rounded % scale);
        text += '.';
        // DecimalOf drops leading zeros, so 63 of 1000 needs one back. The remainder is below
        // `scale`, hence never longer than `decimals`.
        text.append(decimals - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

std::string ZeroPadded(std::uint32_t value, unsigned width) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    std::size_t length = static_cast<std::size_t>(result.ptr - digits);
    std::string text;
    if (length < width)
        text.assign(width - length, '0');
    text.append(digits, length);
    return text;
}

} // namespace korvid::crt
