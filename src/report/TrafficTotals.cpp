// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TrafficTotals.h"

#include "crt/CrtPrint.h"
#include "report/MegabytesText.h"
#include "report/SaturatingSum.h"
#include "text/Translation.h"

#include <bit>
#include <cstring>

namespace korvid {

namespace {

void AppendDayLines(std::string& text, const DayTotals& days) {
    for (const auto& [key, kb] : days)
        text += "\r\n" + key + " : " + MegabytesText(kb);
}

constexpr const char* kSeparator = "\r\n\r\n-------------------------\r\n\r\n";

} // namespace

std::string SummaryLine(const std::string& title, std::int64_t kb) {
    return title + " = " + std::to_string(kb) + " KB = " + MegabytesText(kb) + " = " +
           crt::FixedOfBinaryFraction(kb, 20, 4) + " GB";
}

std::int64_t& TrafficTotals::OtherDayTotal(DayTotals& days, RecentDays& recent, const std::string& key) {
    DayTotals::iterator& slot = recent.byKey[SlotOf(key)];
    if (slot == DayTotals::iterator() || !SameDayKey(slot->first, key))
        slot = days.try_emplace(key, 0).first;
    recent.last = slot;
    return slot->second;
}

std::size_t TrafficTotals::SlotOf(const std::string& key) {
    // A usual key, "yyyy.mm.dd", is read as two overlapping words: every byte counts, as a date
    // written with a short year ("dd.mm.yy") differs from the same day's key only in its century.
    // One multiplication spreads them over the slots.
    constexpr std::size_t kKeyLength = 10;
    if (key.size() != kKeyLength)
        return key.size() % RecentDays::kSlots;
    std::uint64_t head;
    std::uint64_t tail;
    std::memcpy(&head, key.data(), sizeof head);
    std::memcpy(&tail, key.data() + kKeyLength - sizeof tail, sizeof tail);
    static_assert(RecentDays::kSlots == 64);
    return static_cast<std::size_t>(((head ^ std::rotl(tail, 29)) * 0x9E3779B97F4A7C15ull) >> 58);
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
        if (!first || days->begin()->first < *first)
            first = &days->begin()->first;
        if (!last || days->rbegin()->first > *last)
            last = &days->rbegin()->first;
    }
    return *first + " - " + *last;
}

} // namespace korvid
