// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/SaturatingSum.h"
#include "report/VolumeEntry.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace korvid {

// Kilobytes per day key; byte-wise key order is date order, with the empty key first.
using DayTotals = std::map<std::string, std::int64_t>;

// Kilobytes by the hour of day (00 to 23) of the time current at each entry.
using HourTotals = std::array<std::int64_t, 24>;

// The sums of one scan, outside every period ("с лимитом") and inside one ("без лимита").
// Sums saturate at the 64-bit limits instead of overflowing.
struct TrafficTotals {
    std::int64_t limitedKb = 0;
    std::int64_t unlimitedKb = 0;
    DayTotals limitedDays;
    DayTotals unlimitedDays;
    HourTotals limitedHours{};
    HourTotals unlimitedHours{};
    // Entries that have no hour: they came before any time cell, or their minute of day lies past
    // 23:59. They count everywhere else; only the hour sums leave them out.
    std::int64_t limitedKbWithoutHour = 0;
    std::int64_t unlimitedKbWithoutHour = 0;

    // Inline: it runs for every volume cell of a report.
    void Add(const VolumeEntry& entry, bool inside) {
        std::int64_t& sum = inside ? unlimitedKb : limitedKb;
        std::int64_t& day = inside ? DayTotal(unlimitedDays, m_recentUnlimited, entry.dayKey)
                                   : DayTotal(limitedDays, m_recentLimited, entry.dayKey);
        sum = SaturatingSum(sum, entry.kilobytes);
        day = SaturatingSum(day, entry.kilobytes);
        std::int64_t& hour = HasHour(entry) ? (inside ? unlimitedHours : limitedHours)[entry.minuteOfDay / 60]
                                            : (inside ? unlimitedKbWithoutHour : limitedKbWithoutHour);
        hour = SaturatingSum(hour, entry.kilobytes);
    }

    // Both sections with their day lines and the sum, lines ending in "\r\n".
    std::string ResultText() const;

    // "<first day> - <last day>" over both sides; empty when no entry was counted.
    std::string DaySpan() const;

    bool HasDays() const { return !limitedDays.empty() || !unlimitedDays.empty(); }
    std::int64_t TotalKb() const;

private:
    // The days that took the last entries on one side, so that an entry seldom looks its day up:
    // entries come day by day, now and then one booked under another day (the day before, or a date
    // written in another form), and those few days come back again and again. The last one is
    // compared first; the others are found in a small table by a hash of the key. They point into
    // the maps they were taken from, so a copy of the totals starts without them.
    struct RecentDays {
        static constexpr std::size_t kSlots = 64;
        DayTotals::iterator last{};
        std::array<DayTotals::iterator, kSlots> byKey{};

        RecentDays() = default;
        RecentDays(const RecentDays&) {}
        RecentDays& operator=(const RecentDays&) {
            last = DayTotals::iterator();
            byKey.fill(DayTotals::iterator());
            return *this;
        }
    };

    static bool HasHour(const VolumeEntry& entry) { return entry.hasTime && entry.minuteOfDay < 24 * 60; }
    // Nearly every entry falls on the day of the entry before it.
    static std::int64_t& DayTotal(DayTotals& days, RecentDays& recent, const std::string& key) {
        if (recent.last != DayTotals::iterator() && SameDayKey(recent.last->first, key)) [[likely]]
            return recent.last->second;
        return OtherDayTotal(days, recent, key);
    }
    static std::int64_t& OtherDayTotal(DayTotals& days, RecentDays& recent, const std::string& key);
    // The slot of RecentDays where the day of `key` is kept.
    static std::size_t SlotOf(const std::string& key);
    // Day keys are nearly always ten bytes long: compared as such, they need no library call per entry.
    static bool SameDayKey(const std::string& a, const std::string& b) {
        constexpr std::size_t kKeyLength = 10; // "yyyy.mm.dd"
        if (a.size() != b.size())
            return false;
        return a.size() == kKeyLength ? std::memcmp(a.data(), b.data(), kKeyLength) == 0 : a == b;
    }

    RecentDays m_recentLimited;
    RecentDays m_recentUnlimited;
};

// "<title> = <n> KB = <n.nnn> MB = <n.nnnn> GB", a sum line of the result text.
std::string SummaryLine(const std::string& title, std::int64_t kb);

} // namespace korvid
