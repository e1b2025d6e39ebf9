// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DayKey.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"

namespace korvid {

namespace {

// The nibbles of `value`'s text with at least `width` digits, each digit plus one, first digit
// highest, in a field of ten nibbles (no 32-bit number has more digits).
std::uint64_t FieldOf(std::uint32_t value, unsigned width) {
    char digits[10];
    unsigned count = 0;
    // Runs once even for 0, which so gets one digit. The digits come out last first.
    do {
        digits[count++] = static_cast<char>(value % 10);
        value /= 10;
    } while (value != 0);
    while (count < width)
        digits[count++] = 0;
    std::uint64_t field = 0;
    // The number 3 with width 2 has the digits 0 and 3, so the nibbles 1 and 4 and then eight
    // empty ones: 0x1400000000. The added one keeps a digit 0 apart from an empty nibble.
    for (unsigned i = 0; i < 10; ++i)
        field = field << 4 | (i < count ? static_cast<std::uint64_t>(digits[count - 1 - i] + 1) : 0);
    return field;
}

std::string DateText(CalendarDay day, char separator) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    // A day without a calendar date gives an empty text, which DaySpanText still joins with its
    // dash.
    if (!date)
        return {};
    const auto part = [](std::int64_t value, unsigned width) {
        return crt::ZeroPadded(static_cast<std::uint32_t>(value), width);
    };
    return part(date->year, 4) + separator + part(date->month, 2) + separator + part(date->day, 2);
}

} // namespace

// The year lies highest and so decides a comparison first, then the month, then the day. Each
// field has at least two digits and so is not zero, which keeps every key built here apart from
// the empty one.
DayKey::DayKey(std::uint32_t day, std::uint32_t month, std::uint32_t year)
    : m_digits(Digits{FieldOf(year, 4)} << (2 * kFieldBits) | Digits{FieldOf(month, 2)} << kFieldBits |
               FieldOf(day, 2)) {}

std::uint32_t DayKey::NumberOf(unsigned field) const {
    // The cast can keep 24 bits of the next higher field above this one's 40; the loop starts at
    // bit 36 and does not reach them.
    auto nibbles = static_cast<std::uint64_t>(m_digits >> (field * kFieldBits));
    std::uint32_t value = 0;
    for (int shift = kFieldBits - 4; shift >= 0; shift -= 4) {
        const auto nibble = static_cast<std::uint32_t>(nibbles >> shift & 0xF);
        // An empty nibble ends the number: 1, 4, 0 reads as 0, then 3.
        if (nibble == 0)
            break;
        value = value * 10 + (nibble - 1);
    }
    return value;
}

std::string DayKey::Text() const {
    std::string text;
    if (!HasDate())
        return text;
    // Digits are copied straight from the nibbles, so padding survives: month 3 is written 03.
    for (int field = 2; field >= 0; --field) {
        const auto nibbles = static_cast<std::uint64_t>(m_digits >> (static_cast<unsigned>(field) * kFieldBits));
        for (int shift = kFieldBits - 4; shift >= 0 && (nibbles >> shift & 0xF) != 0; shift -= 4)
            text += static_cast<char>('0' + (nibbles >> shift & 0xF) - 1);
        if (field != 0)
            text += '.';
    }
    return text;
}

std::optional<CalendarDay> DayKey::Calendar() const {
    if (!HasDate())
        return std::nullopt;
    return DayNumberOfDate(Year(), Month(), Day());
}

std::optional<CalendarDay> CalendarDayOf(const VolumeEntry& entry) {
    if (!entry.hasDate)
        return std::nullopt;
    return DayNumberOfDate(entry.year, entry.month, entry.day);
}

std::string DayKeyOf(CalendarDay day) {
    return DateText(day, '.');
}

std::string DaySpanText(CalendarDay first, CalendarDay last) {
    return DayKeyOf(first) + " - " + DayKeyOf(last);
}

std::string IsoDateOf(CalendarDay day) {
    return DateText(day, '-');
}

} // namespace korvid
