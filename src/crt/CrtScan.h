#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Text readers that answer exactly as the Windows C runtime does for the few scanf/atoi forms
// Korvid's files use. glibc's sscanf differs on edge cases (it returns -1 on white space alone)
// and is slow enough per call to dominate a report scan, so these are written out here.
namespace korvid::crt {

// The C locale's white space: space, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimSpace(std::string_view text);

// Reads `text` with a scanf format made only of "%u" / "%Nu" conversions and literal characters
// (no white space in the format). Each number may be preceded by white space; a sign counts
// toward the field width; values wrap modulo 2^32 like the runtime's. Stores the numbers read into
// `out` in order and returns how many were stored, or -1 when the text ended before the first
// conversion. `out` must have room for every conversion of the format.
int ScanUnsigned(std::string_view text, std::string_view format, std::span<std::uint32_t> out);

// atoi's reading (white space, one sign, digits up to the first non-digit; none gives 0), but
// into 64 bits, saturating at the limits instead of overflowing.
std::int64_t LeadingInteger(std::string_view text);

} // namespace korvid::crt
