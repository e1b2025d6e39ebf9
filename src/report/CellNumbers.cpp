// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellNumbers.h"

#include "crt/CrtScan.h"

#include <algorithm>
#include <array>
#include <bit>

namespace korvid {

namespace {

// Turns the text of a date or time cell into its three numbers, by two routes. ThreeNumbersAt
// works from bit masks of the digits and separators, and either settles the reading or answers
// Other. DateOfDateCell and TimeOfTimeCell scan the text against the two formats here and give a
// value only when all three numbers were read.
constexpr crt::UnsignedFormat kDateFormat("%02u.%02u.%04u");
constexpr crt::UnsignedFormat kTimeFormat("%u:%02u:%02u");

} // namespace

digits::Reading digits::ThreeNumbersAt(const char* cell, const DigitsAndSeparators& marks, std::size_t firstWidth,
                                   std::size_t lastWidth, std::array<std::uint32_t, 3>& numbers) {
    constexpr std::size_t kFreeDigits = 8;
    if constexpr (std::endian::native != std::endian::little)
        return Reading::Other;
    const auto runAt = [&marks](std::size_t from) {
        // A run starts at position 12 at the latest (8 digits, a separator, 2 digits, a
        // separator), so the shift stays below 32.
        return static_cast<std::size_t>(std::countr_one(marks.digits >> from));
    };
    const auto separatorAt = [&marks](std::size_t at) { return ((marks.separators >> at) & 1) != 0; };
    // Each number begins with a digit; a fixed width reads at most that many digits, and the
    // separator must follow the first two numbers directly.
    const std::size_t firstLimit = firstWidth == 0 ? kFreeDigits : firstWidth;
    const std::size_t firstRun = runAt(0);
    if (firstRun == 0 || (firstWidth == 0 && firstRun > kFreeDigits))
        return Reading::Other;
    // With a width of 2, 123.04.2012 is refused: the format takes 12 and then meets 3 where the
    // separator must be.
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
    // Digits past the last width are dropped, as the format leaves them unread: 5.3.20127 gives
    // the year 2012.
    numbers = {DigitsValue(cell, firstRun), DigitsValue(cell + second, secondRun),
               DigitsValue(cell + third, std::min(lastRun, lastWidth))};
    return Reading::Read;
}

std::optional<CellDate> DateOfDateCell(std::string_view cell) {
    std::array<std::uint32_t, 3> numbers;
    if (crt::ScanUnsigned(cell, kDateFormat, numbers) != 3)
        return std::nullopt;
    return CellDate{numbers[0], numbers[1], numbers[2]};
}

std::optional<CellTime> TimeOfTimeCell(std::string_view cell) {
    std::array<std::uint32_t, 3> numbers;
    if (crt::ScanUnsigned(cell, kTimeFormat, numbers) != 3)
        return std::nullopt;
    // 10:05:30 becomes minute 605 and second 30.
    return CellTime{numbers[0] * 60u + numbers[1], numbers[2]};
}

} // namespace korvid
