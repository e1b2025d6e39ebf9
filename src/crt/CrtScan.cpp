#include "CrtScan.h"

#include <limits>

namespace korvid::crt {

std::string_view TrimSpace(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One "%Nu" conversion at text[pos]; width 0 means unlimited. Returns false on a matching failure.
bool ReadUnsignedField(std::string_view text, std::size_t& pos, unsigned width, std::uint32_t& value) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    std::size_t limit = width == 0 ? text.size() : std::min(text.size(), pos + width);
    bool negative = false;
    if (pos < limit && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::uint32_t result = 0;
    std::size_t digitsStart = pos;
    while (pos < limit && IsDigit(text[pos])) {
        result = result * 10u + static_cast<std::uint32_t>(text[pos] - '0');
        ++pos;
    }
    if (pos == digitsStart)
        return false;
    value = negative ? 0u - result : result;
    return true;
}

} // namespace

int ScanUnsigned(std::string_view text, std::string_view format, std::span<std::uint32_t> out) {
    std::size_t pos = 0;
    int stored = 0;
    for (std::size_t f = 0; f < format.size(); ++f) {
        if (format[f] != '%') {
            if (pos >= text.size() || text[pos] != format[f])
                break;
            ++pos;
            continue;
        }
        unsigned width = 0;
        while (++f < format.size() && IsDigit(format[f]))
            width = width * 10 + static_cast<unsigned>(format[f] - '0');
        // format[f] is now the conversion letter, always 'u' in our formats.
        std::size_t probe = pos;
        while (probe < text.size() && IsSpace(text[probe]))
            ++probe;
        if (probe >= text.size())
            return stored == 0 && text.empty() ? -1 : stored;
        if (static_cast<std::size_t>(stored) >= out.size() ||
            !ReadUnsignedField(text, pos, width, out[static_cast<std::size_t>(stored)]))
            break;
        ++stored;
    }
    return stored;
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
    // Accumulate the magnitude as a negative number: its range reaches INT64_MIN.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        int digit = text[pos] - '0';
        if (saturated)
            continue;
        if (value < (kMin + digit) / 10) {
            saturated = true;
            value = kMin;
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == kMin)
        return std::numeric_limits<std::int64_t>::max();
    return -value;
}

} // namespace korvid::crt
