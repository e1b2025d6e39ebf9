// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TrafficTotals.h"

#include "crt/CrtPrint.h"
#include "report/MegabytesText.h"
#include "report/SaturatingSum.h"
#include "text/Translation.h"


namespace korvid {

namespace {

// Writes the sums as the result text and the day span, and finds the day's sum that an entry is
// added to when the inline path in Add cannot reuse the last one. Lines follow the map's key
// order.
void AppendDayLines(std::string& text, const DayTotals& days) {
    for (const auto& [key, kb] : days)
        text += "\r\n" + key.Text() + " : " + MegabytesText(kb);
}

constexpr const char* kSeparator = "\r\n\r\n-------------------------\r\n\r\n";

} // namespace

std::string SummaryLine(const std::string& title, std::int64_t kb) {
    // Shifting by 20 binary places divides the kilobytes by 1048576, so 1572864 KB reads 1.5000
    // GB.
    return title + " = " + std::to_string(kb) + " KB = " + MegabytesText(kb) + " = " +
           crt::FixedOfBinaryFraction(kb, 20, 4) + " GB";
}

std::int64_t& TrafficTotals::OtherDayTotal(DayTotals& days, LastDay& last, const VolumeEntry& entry) {
    last.date = entry;
    // A day met again later goes on from its sum, as try_emplace adds a 0 only for a new key. Map
    // nodes stay put when other days are added, so the kept pointer remains valid.
    last.kb = &days.try_emplace(DayKey::Of(entry), 0).first->second;
    return *last.kb;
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
    const DayKey* first = nullptr;
    const DayKey* last = nullptr;
    for (const DayTotals* days : {&limitedDays, &unlimitedDays}) {
        if (days->empty())
            continue;
        // Keys are sorted, so each side's ends are enough: 2024.01.03 to 2024.01.05 and 2024.01.01
        // to 2024.01.04 give "2024.01.01 - 2024.01.05".
        if (!first || days->begin()->first < *first)
            first = &days->begin()->first;
        if (!last || *last < days->rbegin()->first)
            last = &days->rbegin()->first;
    }
    return first->Text() + " - " + last->Text();
}

} // namespace korvid
