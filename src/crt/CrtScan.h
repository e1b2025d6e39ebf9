// SPDX-License-Identifier: GPL-3.0-or-later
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

// A scanf format made only of "%u" / "%Nu" conversions, each preceded by the literal characters
// that must stand right before it, parsed once at compile time.
class UnsignedFormat {
public:
    static constexpr std::size_t kMaxFields = 11;

    struct Field {
        std::string_view literal; // must follow the previous number directly
        unsigned width;           // 0: any number of digits
    };

    consteval UnsignedFormat(const char* format) {
        const std::string_view text(format);
        std::size_t literalStart = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%')
                continue;
            Field field{text.substr(literalStart, i - literalStart), 0};
            while (text[++i] >= '0' && text[i] <= '9')
                field.width = field.width * 10 + static_cast<unsigned>(text[i] - '0');
            if (text[i] != 'u' || m_count == kMaxFields)
                throw "only %u conversions, at most eleven"; // stops the compilation
            m_fields[m_count++] = field;
            literalStart = i + 1;
        }
    }

    std::size_t count() const { return m_count; }
    const Field& operator[](std::size_t i) const { return m_fields[i]; }

private:
    Field m_fields[kMaxFields]{};
    std::size_t m_count = 0;
};

// Reads `text` as the C runtime's sscanf reads it with `format`. Each number may be preceded by
// white space; a sign counts toward the field width; values wrap modulo 2^32 like the runtime's.
// Stores the numbers read into `out` in order and returns how many were stored, or -1 when the
// text is empty. `out` must have room for every conversion of the format.
int ScanUnsigned(std::string_view text, const UnsignedFormat& format, std::span<std::uint32_t> out);

// atoi's reading (white space, one sign, digits up to the first non-digit; none gives 0), but
// into 64 bits, saturating at the limits instead of overflowing.
std::int64_t LeadingInteger(std::string_view text);

} // namespace korvid::crt
