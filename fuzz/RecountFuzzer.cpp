// SPDX-License-Identifier: GPL-3.0-or-later
// The sessions a scan keeps, counted again for another split: the same totals as the entries
// themselves give, for a report's entries and for entries of any numbers at all, and never more
// kept than the bound allows.
// Input: byte 0 chooses what the rest is (even: a report; odd: entries of 24 bytes each), byte 1
// the bound (0: the window's own), bytes 2 to 25 two splits of a switch and up to three periods.
#include "report/ReportScanner.h"
#include "report/ReportSessions.h"
#include "report/TrafficCount.h"
#include "support/ByteSource.h"
#include "support/EntryTotals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using namespace korvid;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

struct Split {
    bool usePeriods = false;
    PeriodList periods;
};

// A switch and up to three periods from 12 bytes, with dates near the reports' and sometimes not.
Split SplitOf(const std::uint8_t* bytes) {
    Split split;
    split.usePeriods = (bytes[0] & 1) != 0;
    const int count = (bytes[0] >> 1) % 4;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* b = bytes + 1 + i * 3;
        Period period;
        period.kind = (b[0] & 1) ? PeriodKind::TurboNights : PeriodKind::TurboButton;
        const auto time = [](std::uint8_t day, std::uint8_t hour) {
            return Moment{(hour & 0x80) ? 2005 + (day & 1) : 2012, 1 + (day >> 5) % 3, day % 32, (hour & 0x7f) % 25,
                          (hour * 7) % 60};
        };
        period.dateTime1 = time(b[1], b[2]);
        period.dateTime2 = time(static_cast<std::uint8_t>(b[1] + b[0]), static_cast<std::uint8_t>(b[2] ^ b[0]));
        split.periods.push_back(period);
    }
    return split;
}

template <typename T> T Take(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// 24 bytes an entry: kilobytes, day, month, year, minute of day, then the two flags.
std::vector<VolumeEntry> RawEntries(std::string_view bytes) {
    std::vector<VolumeEntry> entries;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t at = 0; at + 24 <= bytes.size(); at += 24) {
        VolumeEntry entry;
        entry.kilobytes = Take<std::int64_t>(data + at);
        entry.day = data[at + 8] < 0xf0 ? data[at + 8] % 40 : Take<std::uint32_t>(data + at + 8);
        entry.month = data[at + 12] < 0xf0 ? data[at + 12] % 14 : Take<std::uint32_t>(data + at + 12);
        entry.year = data[at + 16] < 0xf0 ? 2004 + data[at + 16] % 10 : Take<std::uint32_t>(data + at + 16);
        entry.minuteOfDay = Take<std::uint16_t>(data + at + 20);
        entry.hasDate = (data[at + 22] & 1) != 0;
        entry.hasTime = (data[at + 23] & 1) != 0;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 26;
    if (size < kHeader)
        return 0;
    const std::string_view body(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
    std::vector<VolumeEntry> entries;
    if (data[0] & 1) {
        entries = RawEntries(body);
    } else {
        const auto failure = ReportScanner::Scan(test::SourceOf(body, body.size() + 1),
                                                 [&](const VolumeEntry& entry) { entries.push_back(entry); });
        Check(!failure);
    }
    const std::size_t maxBytes = data[1] == 0 ? ReportSessions::kMaxBytes : std::size_t{data[1]} * 16;

    ReportSessions sessions;
    std::size_t kept = 0;
    while (kept < entries.size() && sessions.Add(entries[kept], maxBytes))
        ++kept;
    Check(sessions.sessions.size() == kept);
    Check((sessions.sessions.size() + sessions.stated.size()) * 16 <= maxBytes);
    entries.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        VolumeEntry expected = entries[i];
        expected.second = 0;
        Check(sessions.EntryOf(sessions.sessions[i]) == expected);
    }

    for (const Split& split : {SplitOf(data + 2), SplitOf(data + 14)}) {
        Split counted = split;
        PeriodMembership membership(counted.periods);
        Check(test::SameTotals(CountSessionTraffic(sessions, counted.usePeriods, membership),
                               test::TotalsOfEntries(entries, split.usePeriods, split.periods)));
    }
    return 0;
}
