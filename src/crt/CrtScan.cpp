// SPDX-License-Identifier: GPL-3.0-or-later
#include "crt/CrtScan.h"

#include "crt/TextTrim.h"

#include <algorithm>
#include <limits>

namespace korvid::crt {

// Reads numbers straight from character ranges, which need no terminating zero. ScanUnsigned walks
// the fields of a parsed format with one cursor: it matches a field's literal itself, then lets
// ReadUnsignedField move the cursor past the number. LeadingInteger works alone and saturates
// where the scanned fields wrap. Nothing is kept between calls.
std::string_view TrimSpace(std::string_view text) {
    return Trim(text, IsSpace);
}

namespace {

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// One "%Nu" conversion at *at; width 0 means unlimited. Returns false on a matching failure.
bool ReadUnsignedField(const char*& at, const char* end, unsigned width, std::uint32_t& value) {
    while (at < end && IsSpace(*at))
        ++at;
    // Measured after the white space, which therefore does not use up the width. The length is
    // compared first, so `at + width` cannot pass `end`.
    const char* limit = width == 0 || static_cast<std::size_t>(end - at) < width ? end : at + width;
    bool negative = false;
    if (at < limit && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    std::uint32_t result = 0;
    const char* digitsStart = at;
    for (; at < limit && IsDigit(*at); ++at)
        result = result * 10u + static_cast<std::uint32_t>(*at - '0');
    // A sign without a digit fails too, and `value` is then left untouched.
    if (at == digitsStart)
        return false;
    // Negation wraps like the digits do: "-1" gives 4294967295.
    value = negative ? 0u - result : result;
    return true;
}

} // namespace

int ScanUnsigned(std::string_view text, const UnsignedFormat& format, std::span<std::uint32_t> out) {
    if (text.empty())
        return -1;
    const char* at = text.data();
    const char* const end = at + text.size();
    const std::size_t fields = std::min(format.count(), out.size());
    std::size_t stored = 0;
    for (; stored < fields; ++stored) {
        const UnsignedFormat::Field& field = format[stored];
        for (const char literal : field.literal) {
            // Literals get no white space skipped before them: "%u:%u" reads both numbers of "12:
            // 30" but only the first of "12 :30".
            if (at == end || *at != literal)
                return static_cast<int>(stored);
            ++at;
        }
        if (!ReadUnsignedField(at, end, field.width, out[stored]))
            break;
    }
    return static_cast<int>(stored);
}

std::int64_t LeadingInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The magnitude counts up to 2^63 (INT64_MIN's); anything larger stays at 2^63 + 1.
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    // Eighteen digits stay below 10^18, so the usual short number needs no check per digit.
    const std::size_t uncheckedEnd = std::min(text.size(), pos + 18);
    for (; pos < uncheckedEnd && IsDigit(text[pos]); ++pos)
        magnitude = magnitude * 10 + static_cast<unsigned>(text[pos] - '0');
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        const auto digit = static_cast<unsigned>(text[pos] - '0');
        // Tested before multiplying, so the 64-bit magnitude cannot wrap. Once at `kLimit + 1` it
        // exceeds the bound for every digit and stays there.
        magnitude = magnitude > (kLimit - digit) / 10 ? kLimit + 1 : magnitude * 10 + digit;
    }
    // 2^63 has no positive 64-bit counterpart to negate, so INT64_MIN is returned directly.
    if (negative)
        return magnitude >= kLimit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return magnitude >= kLimit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(magnitude);
}

} // namespace korvid::crt
