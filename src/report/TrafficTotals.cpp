#include "TrafficTotals.h"

#include "CrtPrint.h"

#include <limits>

namespace korvid {

namespace {

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::string Megabytes(std::int64_t kb) {
    return crt::FixedOfBinaryFraction(kb, 10, 3);
}

void AppendDayLines(std::string& text, const DayTotals& days) {
    for (const auto& [key, kb] : days)
        text += "\r\n" + key + " : " + Megabytes(kb) + " MB";
}

bool HasHour(const VolumeEntry& entry) {
    return entry.hasTime && entry.minuteOfDay < 24 * 60;
}

constexpr const char* kSeparator = "\r\n\r\n-------------------------\r\n\r\n";

} // namespace

std::string SummaryLine(const char* title, std::int64_t kb) {
    return std::string(title) + " = " + std::to_string(kb) + " KB = " + Megabytes(kb) +
           " MB = " + crt::FixedOfBinaryFraction(kb, 20, 4) + " GB";
}

std::string MegabytesText(std::int64_t kb) {
    return Megabytes(kb);
}

void TrafficTotals::Add(const VolumeEntry& entry, bool inside) {
    std::int64_t& sum = inside ? unlimitedKb : limitedKb;
    DayTotals& days = inside ? unlimitedDays : limitedDays;
    // Entries come day by day: the day of the last entry on this side is nearly always the one.
    DayTotals::iterator& last = inside ? m_lastUnlimitedDay : m_lastLimitedDay;
    if (last == DayTotals::iterator() || last->first != entry.dayKey)
        last = days.try_emplace(entry.dayKey, 0).first;
    std::int64_t& day = last->second;
    sum = SaturatingSum(sum, entry.kilobytes);
    day = SaturatingSum(day, entry.kilobytes);
    std::int64_t& hour = HasHour(entry) ? (inside ? unlimitedHours : limitedHours)[entry.minuteOfDay / 60]
                                        : (inside ? unlimitedKbWithoutHour : limitedKbWithoutHour);
    hour = SaturatingSum(hour, entry.kilobytes);
}

std::int64_t TrafficTotals::TotalKb() const {
    return SaturatingSum(limitedKb, unlimitedKb);
}

std::string TrafficTotals::ResultText() const {
    std::string text = SummaryLine("Трафик с лимитом", limitedKb);
    AppendDayLines(text, limitedDays);
    text += kSeparator;
    text += SummaryLine("Трафик без лимита", unlimitedKb);
    AppendDayLines(text, unlimitedDays);
    text += kSeparator;
    text += SummaryLine("Сумма", TotalKb());
    text += "\r\n";
    return text;
}

std::string TrafficTotals::DaySpan() const {
    if (!HasDays())
        return {};
    const std::string* first = nullptr;
    const std::string* last = nullptr;
    for (const DayTotals* days : {&limitedDays, &unlimitedDays}) {
        if (days->empty())
            continue;
        if (!first || days->begin()->first < *first)
            first = &days->begin()->first;
        if (!last || days->rbegin()->first > *last)
            last = &days->rbegin()->first;
    }
    return *first + " - " + *last;
}

} // namespace korvid
