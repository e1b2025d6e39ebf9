#pragma once

#include "ByteGroups.h"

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

// The readings of a trimmed cell text, exactly as the C runtime's scanf and atoi read it. Each reads
// the plain-digit forms directly and leaves the rest (white space or a sign before a number, very
// long numbers) to the C runtime's rules.

// Read with "%02u.%02u.%04u"; empty unless all three numbers read.
std::optional<CellDate> DateOfDateCell(std::string_view cell);
// Read with "%u:%02u:%02u"; empty unless all three numbers read.
std::optional<CellTime> TimeOfTimeCell(std::string_view cell);
// The text before a volume's unit, read as atoi reads it but into 64 bits, saturating.
std::int64_t VolumeOf(std::string_view textBeforeUnit);

// "%04u.%02u.%02u" of year, month and day.
std::string DayKeyOf(const CellDate& date);

// The short text (at most 32 bytes) that reads exactly as `cellText` does: the same kind, the same
// numbers, or nothing.
std::string ShortEquivalentOf(std::string_view cellText);

// The usual forms, read a group of bytes at a time. Each answers only for its one form and is
// empty for every other text, which then goes to the readers above; at least 16 bytes from `cell`
// must be readable, whatever `length` says.
namespace usual {

constexpr std::uint32_t TwoDigits(const char* c) {
    return static_cast<std::uint32_t>((c[0] - '0') * 10 + (c[1] - '0'));
}

// "dd.mm.yyyy" and anything after it: the form of nearly every date cell.
inline std::optional<CellDate> DateAt(const char* cell, std::size_t length) {
    constexpr unsigned kDigits = 0b11'1101'1011; // d d . m m . y y y y
    constexpr unsigned kFullStops = 0b00'0010'0100;
    if (length < 10 || (bytes::DigitMaskOf(cell) & kDigits) != kDigits ||
        (bytes::MaskOf(cell, '.') & kFullStops) != kFullStops)
        return std::nullopt;
    return CellDate{TwoDigits(cell), TwoDigits(cell + 3), TwoDigits(cell + 6) * 100 + TwoDigits(cell + 8)};
}

// "hh:mm:ss" and anything after it (a zone such as MSK): the form of nearly every time cell.
inline std::optional<CellTime> TimeAt(const char* cell, std::size_t length) {
    constexpr unsigned kDigits = 0b1101'1011; // h h : m m : s s
    constexpr unsigned kColons = 0b0010'0100;
    if (length < 8 || (bytes::DigitMaskOf(cell) & kDigits) != kDigits ||
        (bytes::MaskOf(cell, ':') & kColons) != kColons)
        return std::nullopt;
    return CellTime{TwoDigits(cell) * 60 + TwoDigits(cell + 3), TwoDigits(cell + 6)};
}

// One to eight digits at the start of the text before a volume's unit, read as one 64-bit word:
// the usual volume, without a loop whose end a branch would have to guess.
inline std::optional<std::int64_t> VolumeAt(const char* cell, std::size_t length) {
    const auto digitRun = static_cast<std::size_t>(std::countr_one(bytes::DigitMaskOf(cell)));
    const std::size_t digits = digitRun < length ? digitRun : length;
    if (digits == 0 || digits > 8 || std::endian::native != std::endian::little)
        return std::nullopt;
    std::uint64_t word;
    std::memcpy(&word, cell, sizeof word);
    // The first digit sits in the lowest byte: shifting the digits up leaves zeros before them.
    word = (word << (8 * (8 - digits))) & 0x0F0F0F0F0F0F0F0F;
    // Pairs of digits, then fours, then all eight, each step one multiplication.
    word = (word * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FF;
    word = (word * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFF;
    word = (word * (10000ull * 4294967296ull + 1)) >> 32;
    return static_cast<std::int64_t>(word);
}

} // namespace usual

} // namespace korvid
