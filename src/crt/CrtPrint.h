// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Number printing as the Windows C runtime's printf does it for Korvid's formats.
namespace korvid::crt {

// "%.<decimals>f" of numerator / 2^shift. The quotient is exact in binary, and an exact half is
// rounded away from zero as the Windows runtime does (64 / 1024 prints 0.063). glibc's printf
// rounds such halves to even (0.062), so it must not be used for these texts. A negative value
// that rounds to zero keeps its sign ("-0.000"). decimals <= 6, shift <= 30.
std::string FixedOfBinaryFraction(std::int64_t numerator, unsigned shift, unsigned decimals);

// "%0<width>u": the decimal digits of value, padded with zeros to at least width.
std::string ZeroPadded(std::uint32_t value, unsigned width);

} // namespace korvid::crt
