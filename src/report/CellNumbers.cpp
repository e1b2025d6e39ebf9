// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellNumbers.h"

#include "crt/CrtScan.h"

#include <algorithm>
#include <array>
#include <bit>

namespace korvid {

namespace {

constexpr crt::UnsignedFormat kDateFormat("%02u.%02u.%04u");
constexpr crt::UnsignedFormat kTimeFormat("%u:%02u:%02u");

// Reads the digits at `c`, before `end` and at most `most` of them, into `value`; returns how many
// there were. No more than nine digits are read, so `value` cannot overflow.
std::size_t ReadDigits(const char* c, const char* end, std::size_t most, std::uint32_t& value) {
    std::size_t count = 0;
    value = 0;
    for (; count < most && c + count < end && wide::IsDigit(c[count]); ++count)
        value = value * 10 + static_cast<std::uint32_t>(c[count] - '0');
    return count;
}

// What reading a text of plain numbers found.
enum class PlainReading {
    Read,    // all the numbers
    Refused, // the C library's reader would not read them all either
    Unsure,  // a number begins with white space or a sign, or runs long: the C library's reader tells
};

// Reads numbers joined by `separator`, each of at most `widths` digits (0: up to nine, and more
// are left to the C library), as the "%<width>u" conversions read them when each number is written
// as plain digits. Anything after the last number is not read.
template <std::size_t N>
PlainReading ReadPlainNumbers(std::string_view cell, char separator, const std::array<std::size_t, N>& widths,
                              std::array<std::uint32_t, N>& numbers) {
    const char* c = cell.data();
    const char* const end = c + cell.size();
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t width = widths[i] == 0 ? 9 : widths[i];
        const std::size_t digits = ReadDigits(c, end, width, numbers[i]);
        if (digits == 0) {
            const bool mayBeginNumber = c != end && (wide::IsSpace(*c) || *c == '-' || *c == '+');
            return mayBeginNumber ? PlainReading::Unsure : PlainReading::Refused;
        }
        c += digits;
        if (i + 1 < N && (c == end || *c != separator)) {
            // The same digits are read either way, and the separator does not follow them; only an
            // unlimited number can go on.
            return widths[i] == 0 && c != end && wide::IsDigit(*c) ? PlainReading::Unsure : PlainReading::Refused;
        }
        if (i + 1 < N)
            ++c;
    }
    return PlainReading::Read;
}

// Reads a text of three numbers: directly when they are plain digits, else as `format` says.
bool ReadThreeNumbers(std::string_view cell, char separator, const std::array<std::size_t, 3>& widths,
                      const crt::UnsignedFormat& format, std::array<std::uint32_t, 3>& numbers) {
    switch (ReadPlainNumbers<3>(cell, separator, widths, numbers)) {
    case PlainReading::Read:
        return true;
    case PlainReading::Refused:
        return false;
    case PlainReading::Unsure:
        break;
    }
    return crt::ScanUnsigned(cell, format, numbers) == 3;
}

} // namespace

digits::Reading digits::ThreeNumbersAt(const char* cell, const DigitsAndSeparators& marks, std::size_t firstWidth,
                                   std::size_t lastWidth, std::array<std::uint32_t, 3>& numbers) {
    constexpr std::size_t kFreeDigits = 8;
    if constexpr (std::endian::native != std::endian::little)
        return Reading::Other;
    const auto runAt = [&marks](std::size_t from) {
        return static_cast<std::size_t>(std::countr_one(marks.digits >> from));
    };
    const auto separatorAt = [&marks](std::size_t at) { return ((marks.separators >> at) & 1) != 0; };
    // Each number begins with a digit; a fixed width reads at most that many digits, and the
    // separator must follow the first two numbers directly.
    const std::size_t firstLimit = firstWidth == 0 ? kFreeDigits : firstWidth;
    const std::size_t firstRun = runAt(0);
    if (firstRun == 0 || (firstWidth == 0 && firstRun > kFreeDigits))
        return Reading::Other;
    if (firstRun > firstLimit || !separatorAt(firstRun))
        return Reading::Refused;
    const std::size_t second = firstRun + 1;
    const std::size_t secondRun = runAt(second);
    if (secondRun == 0)
        return Reading::Other;
    if (secondRun > 2 || !separatorAt(second + secondRun))
        return Reading::Refused;
    const std::size_t third = second + secondRun + 1;
    const std::size_t lastRun = runAt(third);
    if (lastRun == 0)
        return Reading::Other;
    numbers = {DigitsValue(cell, firstRun), DigitsValue(cell + second, secondRun),
               DigitsValue(cell + third, std::min(lastRun, lastWidth))};
    return Reading::Read;
}

std::optional<CellDate> DateOfDateCell(std::string_view cell) {
    std::array<std::uint32_t, 3> numbers;
    if (!ReadThreeNumbers(cell, '.', {2, 2, 4}, kDateFormat, numbers))
        return std::nullopt;
    return CellDate{numbers[0], numbers[1], numbers[2]};
}

std::optional<CellTime> TimeOfTimeCell(std::string_view cell) {
    std::array<std::uint32_t, 3> numbers;
    if (!ReadThreeNumbers(cell, ':', {0, 2, 2}, kTimeFormat, numbers))
        return std::nullopt;
    return CellTime{numbers[0] * 60u + numbers[1], numbers[2]};
}

std::int64_t VolumeOf(std::string_view textBeforeUnit) {
    constexpr std::size_t kQuickDigits = 18; // below 10^18: no overflow to check
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; digits < textBeforeUnit.size() && digits < kQuickDigits && wide::IsDigit(textBeforeUnit[digits]); ++digits)
        value = value * 10 + (textBeforeUnit[digits] - '0');
    if (digits == 0 || digits == kQuickDigits)
        return crt::LeadingInteger(textBeforeUnit);
    return value;
}

} // namespace korvid
