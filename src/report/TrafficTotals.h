// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DayKey.h"
#include "report/SaturatingSum.h"
#include "report/VolumeEntry.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace korvid {

// Kilobytes per day, in the order of the days' text keys (date order, the empty key first).
using DayTotals = std::map<DayKey, std::int64_t>;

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
        std::int64_t& day = inside ? DayTotal(unlimitedDays, m_lastUnlimited, entry)
                                   : DayTotal(limitedDays, m_lastLimited, entry);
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
    // Whether some entry had a date, so that the day span names a day to call the report after.
    // The key without a date sorts first, so a side has a dated day when its last key has a date.
    bool HasDatedDay() const {
        return (!limitedDays.empty() && limitedDays.rbegin()->first.HasDate()) ||
               (!unlimitedDays.empty() && unlimitedDays.rbegin()->first.HasDate());
    }
    std::int64_t TotalKb() const;

private:
    // The day that took the last entry on one side, as the entry stated it. It points into the map
    // it was taken from, so a copy of the totals starts without it.
    struct LastDay {
        VolumeEntry date; // only its date counts
        std::int64_t* kb = nullptr;

        LastDay() = default;
        LastDay(const LastDay&) {}
        LastDay& operator=(const LastDay&) {
            kb = nullptr;
            return *this;
        }
        bool Holds(const VolumeEntry& entry) const {
            return kb != nullptr && entry.day == date.day && entry.month == date.month && entry.year == date.year &&
                   entry.hasDate == date.hasDate;
        }
    };

    static bool HasHour(const VolumeEntry& entry) { return entry.hasTime && entry.minuteOfDay < 24 * 60; }
    // Nearly every entry falls on the day of the entry before it: then its date is neither packed
    // into a key nor looked up. Without this the scan takes 13 % (mixed) and 21 % (tidy) more CPU
    // time.
    static std::int64_t& DayTotal(DayTotals& days, LastDay& last, const VolumeEntry& entry) {
        if (last.Holds(entry)) [[likely]]
            return *last.kb;
        return OtherDayTotal(days, last, entry);
    }
    static std::int64_t& OtherDayTotal(DayTotals& days, LastDay& last, const VolumeEntry& entry);

    LastDay m_lastLimited;
    LastDay m_lastUnlimited;
};

// "<title> = <n> KB = <n.nnn> MB = <n.nnnn> GB", a sum line of the result text.
std::string SummaryLine(const std::string& title, std::int64_t kb);

} // namespace korvid
