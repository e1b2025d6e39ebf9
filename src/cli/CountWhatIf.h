// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CountOptions.h"
#include "cli/CountSettings.h"
#include "whatif/NightWindows.h"
#include "whatif/WhatIfCount.h"

#include <iosfwd>
#include <string_view>
#include <variant>

namespace korvid::cli {

// Whether korvid-count was asked what a period would have changed (--what-if or --best-night).
bool AsksWhatIf(const CountOptions& options);

// The question of --what-if or --best-night, asked of the sessions of a report or a history as
// they are read, in one pass.
class CountWhatIf {
public:
    CountWhatIf(const CountOptions& options, const CountSettings& settings);

    // One session with a calendar day.
    void Add(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes);

    // The answer: a line per billing period and the sum (--what-if), or a line per night window
    // (--best-night); with `json` an object. `noData` is the line printed when no session had a
    // calendar day.
    void Write(bool json, std::string_view noData, std::ostream& out) const;

private:
    void WriteWhatIf(const WhatIfCount& count, bool json, std::ostream& out) const;
    void WriteBestNight(const NightTable& table, bool json, std::ostream& out) const;

    int m_hours = 0;
    std::variant<std::monostate, WhatIfCount, NightTable> m_count;
};

} // namespace korvid::cli
