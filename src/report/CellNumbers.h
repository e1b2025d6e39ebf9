// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/wide/ByteTests.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// The three numbers of a date cell as written: not range-checked.
struct CellDate {
    std::uint32_t day = 0;
    std::uint32_t month = 0;
    std::uint32_t year = 0;

    friend bool operator==(const CellDate&, const CellDate&) = default;
};

// A time cell as read: hours * 60 + minutes, and the seconds; not range-checked.
struct CellTime {
    std::uint32_t minuteOfDay = 0;
    std::uint32_t second = 0;

    friend bool operator==(const CellTime&, const CellTime&) = default;
};

// Whether a trimmed text can begin with a number as scanf's %u reads one: a digit or a sign.
constexpr bool CanBeginNumber(char c) {
    return wide::IsDigit(c) || c == '-' || c == '+';
}

// The readings of a trimmed date or time cell text by the C runtime's rules; the quick readers below
// leave them what they do not decide.

// Read with "%02u.%02u.%04u"; empty unless all three numbers read.
std::optional<CellDate> DateOfDateCell(std::string_view cell);
// Read with "%u:%02u:%02u"; empty unless all three numbers read.
std::optional<CellTime> TimeOfTimeCell(std::string_view cell);

// The forms of plain digits, read from the byte tests of 32 bytes: numbers written as digits alone,
// joined by their separators. Each reader decides only what the digits and separators decide; any
// other text (a number after white space or a sign, a very long number) is Other, for the readers
// above. At least 32 bytes from `cell` must be readable, whatever `length` says.
// Without them the scan takes 11 % (mixed) and 23 % (tidy) more CPU time.
namespace digits {

enum class Reading {
    Read,    // all the numbers
    Refused, // the C runtime's reader would not read them all either
    Other,   // not plain digits: the C runtime's rules decide
};

constexpr std::uint32_t TwoDigits(const char* c) {
    return static_cast<std::uint32_t>((c[0] - '0') * 10 + (c[1] - '0'));
}

// The value of the `count` digits at `c`, 1 to 8 of them, from one 64-bit word: no loop whose end a
// branch would have to guess. Little-endian processors only.
inline std::uint32_t DigitsValue(const char* c, std::size_t count) {
    std::uint64_t word;
    std::memcpy(&word, c, sizeof word);
    // The first digit sits in the lowest byte: shifting the digits up leaves zeros before them.
    word = (word << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0F;
    // Pairs of digits, then fours, then all eight, each step one multiplication.
    word = (word * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FF;
    word = (word * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFF;
    return static_cast<std::uint32_t>((word * (10000ull * 4294967296ull + 1)) >> 32);
}

// Bit i of `digits` and `separators` tells whether byte i of the cell is a digit or the separator.
struct DigitsAndSeparators {
    std::uint32_t digits;
    std::uint32_t separators;
};

template <wide::Compared Separator, typename Bytes>
DigitsAndSeparators MarksAt(const char* cell, std::size_t length, const Bytes& tests) {
    const std::uint32_t inCell = length >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << length) - 1;
    return {tests.DigitMaskOf(cell) & inCell, tests.template MaskOf<Separator>(cell) & inCell};
}

// Three numbers joined by a separator, as "%<first>u<sep>%02u<sep>%<last>u" reads them when each is
// written as plain digits. A free first width (0) is read here up to eight digits; a longer number
// is Other.
Reading ThreeNumbersAt(const char* cell, const DigitsAndSeparators& marks, std::size_t firstWidth,
                       std::size_t lastWidth, std::array<std::uint32_t, 3>& numbers);

// "%02u.%02u.%04u". Nearly every date is written "dd.mm.yyyy", which one test of the marks finds.
template <typename Bytes> Reading DateAt(const char* cell, std::size_t length, CellDate& date, const Bytes& tests) {
    constexpr std::uint32_t kDigits = 0b11'1101'1011; // d d . m m . y y y y
    constexpr std::uint32_t kFullStops = 0b00'0010'0100;
    const DigitsAndSeparators marks = MarksAt<wide::Compared::FullStop>(cell, length, tests);
    if ((marks.digits & kDigits) == kDigits && (marks.separators & kFullStops) == kFullStops) {
        date = {TwoDigits(cell), TwoDigits(cell + 3), TwoDigits(cell + 6) * 100 + TwoDigits(cell + 8)};
        return Reading::Read;
    }
    std::array<std::uint32_t, 3> numbers;
    const Reading reading = ThreeNumbersAt(cell, marks, 2, 4, numbers);
    date = {numbers[0], numbers[1], numbers[2]};
    return reading;
}

// "%u:%02u:%02u". Nearly every time is written "hh:mm:ss", perhaps with a zone such as MSK after
// it, which one test of the marks finds.
template <typename Bytes> Reading TimeAt(const char* cell, std::size_t length, CellTime& time, const Bytes& tests) {
    constexpr std::uint32_t kDigits = 0b1101'1011; // h h : m m : s s
    constexpr std::uint32_t kColons = 0b0010'0100;
    const DigitsAndSeparators marks = MarksAt<wide::Compared::Colon>(cell, length, tests);
    if ((marks.digits & kDigits) == kDigits && (marks.separators & kColons) == kColons) {
        time = {TwoDigits(cell) * 60 + TwoDigits(cell + 3), TwoDigits(cell + 6)};
        return Reading::Read;
    }
    std::array<std::uint32_t, 3> numbers;
    const Reading reading = ThreeNumbersAt(cell, marks, 0, 2, numbers);
    time = {numbers[0] * 60 + numbers[1], numbers[2]};
    return reading;
}

// The text before a volume's unit, when it begins with one to eight digits: the usual volume.
// Empty for any other text.
template <typename Bytes> std::optional<std::int64_t> VolumeAt(const char* cell, std::size_t length, const Bytes& tests) {
    const auto digitRun = static_cast<std::size_t>(std::countr_one(tests.DigitMaskOf(cell)));
    const std::size_t digits = digitRun < length ? digitRun : length;
    if (digits == 0 || digits > 8 || std::endian::native != std::endian::little)
        return std::nullopt;
    return DigitsValue(cell, digits);
}

} // namespace digits

} // namespace korvid
