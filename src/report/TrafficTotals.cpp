// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrafficTotals.h"

#include "CrtPrint.h"
#include "MegabytesText.h"
#include "SaturatingSum.h"
#include "Translation.h"

#include <cstring>

namespace korvid {

namespace {

// Writes a scan's totals as the result text, with a headline and day lines for each side and then
// the sum, and names the span of days they cover. OtherDayTotal finds or creates the running total
// of one day, keeping the two days used last at hand.
void AppendDayLines(std::string& text, const DayTotals& days) {
    for (const auto& [key, kb] : days)
        text += "\r\n" + key + " : " + MegabytesText(kb);
}

constexpr const char* kSeparator = "\r\n\r\n-------------------------\r\n\r\n";

} // namespace

// 524288 KB is written as 512.000 MB and 0.5000 GB, both worked out from the kilobytes, so no
// rounding carries over.
std::string SummaryLine(const std::string& title, std::int64_t kb) {
    return title + " = " + std::to_string(kb) + " KB = " + MegabytesText(kb) + " = " +
           crt::FixedOfBinaryFraction(kb, 20, 4) + " GB";
}

std::int64_t& TrafficTotals::OtherDayTotal(DayTotals& days, RecentDays& recent, const std::string& key) {
    const DayTotals::iterator none;
    if (recent.beforeLast != none && SameDayKey(recent.beforeLast->first, key)) {
        std::swap(recent.last, recent.beforeLast);
        return recent.last->second;
    }
    // The day used last moves back one place before the new one takes it. try_emplace starts a new
    // day at 0 but leaves the total of a known day as it is.
    recent.beforeLast = recent.last;
    recent.last = days.try_emplace(key, 0).first;
    return recent.last->second;
}

std::int64_t TrafficTotals::TotalKb() const {
    return SaturatingSum(limitedKb, unlimitedKb);
}

std::string TrafficTotals::ResultText() const {
    using text::TranslateResult;
    std::string text = SummaryLine(TranslateResult("TrafficTotals", "Трафик с лимитом"), limitedKb);
    AppendDayLines(text, limitedDays);
    text += kSeparator;
    text += SummaryLine(TranslateResult("TrafficTotals", "Трафик без лимита"), unlimitedKb);
    AppendDayLines(text, unlimitedDays);
    text += kSeparator;
    text += SummaryLine(TranslateResult("TrafficTotals", "Сумма"), TotalKb());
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
        // Keys are in text order within a side, so its two ends are enough. Sides of 2012.03.02 to
        // 2012.03.10 and 2012.03.05 to 2012.03.15 give "2012.03.02 - 2012.03.15".
        if (!first || days->begin()->first < *first)
            first = &days->begin()->first;
        if (!last || days->rbegin()->first > *last)
            last = &days->rbegin()->first;
    }
    return *first + " - " + *last;
}

} // namespace korvid
