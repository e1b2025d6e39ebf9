// SPDX-License-Identifier: GPL-3.0-or-later
// A candidate period's text, and what it and the best night windows would have moved, over
// arbitrary sessions, declared periods and billing days; the night table against the count of
// each window as a candidate of its own.
// Input: line 1 the candidate's text; line 2 "SWITCH BILLINGDAY HOURS"; then "P TEXT" for a
// declared period, or "KEY MINUTE KB" for one session on a day key.
#include "crt/CrtScan.h"
#include "fuzz/InputLines.h"
#include "periods/PeriodText.h"
#include "whatif/CandidatePeriod.h"
#include "whatif/NightWindows.h"
#include "whatif/WhatIfCount.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace korvid;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

std::string_view Word(std::string_view& line) {
    const auto space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    return word;
}

struct Session {
    CalendarDay day;
    std::int64_t minute;
    std::int64_t kb;
};

void CheckWhatIf(const Period& candidate, bool usePeriods, const PeriodList& periods, int billingDay,
                 const std::vector<Session>& sessions, bool small) {
    WhatIfCount count(usePeriods, periods, candidate, billingDay);
    for (const Session& session : sessions)
        count.Add(session.day, session.minute, session.kb);
    std::int64_t listed = 0;
    std::optional<BillingPeriod> last;
    count.EachPeriod([&](const WhatIfPeriod& period) {
        ++listed;
        Check(!last || period.period.start == last->end + 1);
        last = period.period;
        if (small) {
            // Moved KB leave the allowance's side for the other one, and nothing else changes.
            Check(period.limitedKbToday == period.limitedKb + period.movedKb);
        }
    });
    const WhatIfPeriod sum = count.Sum();
    Check(listed == 0 ? sum == WhatIfPeriod{} : sum.period.end == last->end);
}

void CheckNights(bool usePeriods, const PeriodList& periods, int billingDay, int hours,
                 const std::vector<Session>& sessions) {
    NightTable table(usePeriods, periods, billingDay, true);
    for (const Session& session : sessions)
        table.Add(session.day, session.minute, session.kb);
    const std::vector<NightWindow> best = BestNightWindows(table, hours);
    const bool hasWindows = hours >= kShortestNight && hours <= kLongestNight && table.PeriodCount() > 0;
    Check(best.size() == (hasWindows ? std::min<std::size_t>(3, 24 - hours) : 0));
    for (std::size_t i = 0; i < best.size(); ++i) {
        const NightWindow& window = best[i];
        Check(window.toHour == window.fromHour + hours && window.toHour <= kLongestNight);
        Check(i == 0 || best[i - 1].movedKb > window.movedKb ||
              (best[i - 1].movedKb == window.movedKb && best[i - 1].fromHour < window.fromHour));
        // The window as a candidate of its own, session by session, moves the same.
        WhatIfCount twin(usePeriods, periods,
                         NightPeriod(*table.FirstDay(), *table.LastDay(), window.fromHour, window.toHour), billingDay);
        for (const Session& session : sessions)
            twin.Add(session.day, session.minute, session.kb);
        Check(twin.Sum().movedKb == window.movedKb);
        std::int64_t periodsListed = 0;
        table.MovedKbByPeriod(window.fromHour, window.toHour,
                              [&](const BillingPeriod&, std::int64_t) { ++periodsListed; });
        Check(periodsListed == table.PeriodCount());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> lines =
        fuzz::InputLines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (lines.size() < 2)
        return 0;
    const auto candidate = ReadCandidatePeriod(lines[0]);
    if (const Period* period = std::get_if<Period>(&candidate)) {
        // What reads as a candidate is a period the settings file keeps and reads back the same.
        Period again = DefaultPeriod();
        Check(ParseStoredPeriod(PeriodStoredText(*period), again));
        Check(PeriodStoredText(again) == PeriodStoredText(*period));
    }
    std::string_view settings = lines[1];
    const bool usePeriods = crt::LeadingInteger(Word(settings)) != 0;
    const int billingDay = static_cast<int>(std::clamp<std::int64_t>(crt::LeadingInteger(Word(settings)), 1, 31));
    const int hours = static_cast<int>(std::clamp<std::int64_t>(crt::LeadingInteger(Word(settings)), -1, 25));

    PeriodList periods;
    std::vector<Session> sessions;
    bool small = true;
    for (std::size_t i = 2; i < lines.size() && sessions.size() < 400; ++i) {
        std::string_view line = lines[i];
        const std::string_view first = Word(line);
        if (first == "P") {
            Period period = DefaultPeriod();
            if (ParseStoredPeriod(line, period) && periods.size() < 8)
                periods.push_back(period);
            continue;
        }
        // The day as "year.month.day"; one that names no calendar day is in no billing period.
        static constexpr crt::UnsignedFormat kDay("%u.%u.%u");
        std::array<std::uint32_t, 3> date{};
        if (crt::ScanUnsigned(first, kDay, date) != 3)
            continue;
        const std::optional<CalendarDay> day = DayKey(date[2], date[1], date[0]).Calendar();
        if (!day)
            continue;
        const std::int64_t minute = crt::LeadingInteger(Word(line));
        const std::int64_t kb = crt::LeadingInteger(Word(line));
        small = small && kb > -(std::int64_t(1) << 40) && kb < (std::int64_t(1) << 40);
        sessions.push_back(Session{*day, minute, kb});
    }
    if (const Period* period = std::get_if<Period>(&candidate))
        CheckWhatIf(*period, usePeriods, periods, billingDay, sessions, small);
    CheckNights(usePeriods, periods, billingDay, hours, sessions);
    return 0;
}
