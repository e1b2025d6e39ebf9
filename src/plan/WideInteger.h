// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace korvid {

// Products of kilobytes and days in 128 bits, so that no 64-bit kilobyte count can overflow them.
__extension__ typedef __int128 WideInteger;

inline std::int64_t SaturatedToInt64(WideInteger value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    return value > kMax ? kMax : value < kMin ? kMin : static_cast<std::int64_t>(value);
}

// Division rounding toward minus infinity; divisor > 0.
inline WideInteger FloorDivide(WideInteger dividend, WideInteger divisor) {
    const WideInteger quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

} // namespace korvid
