// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountWhatIf.h"

#include "cli/CountJson.h"
#include "report/MegabytesText.h"

#include <ostream>

namespace korvid::cli {

namespace {

// "без лимита стало бы больше на 419.958 MB (с лимитом 2798.470 MB вместо 3218.428 MB)"
std::string MovedText(const WhatIfPeriod& period) {
    // The three figures come from separate fields and nothing here recomputes them. In the sample
    // above they agree: 3218.428 - 2798.470 = 419.958.
    return "без лимита стало бы больше на " + MegabytesText(period.movedKb) + " (с лимитом " +
           MegabytesText(period.limitedKb) + " вместо " + MegabytesText(period.limitedKbToday) + ")";
}

} // namespace

// Tests the same two options the constructor chooses by. When this is false, the constructor
// leaves `m_count` empty, and Add and Write then do nothing.
bool AsksWhatIf(const CountOptions& options) {
    return options.whatIf || options.bestNightHours;
}

// The alternative put into `m_count` here decides what Add and Write do from then on. With both
// options set, --what-if wins and the night table is not built.
CountWhatIf::CountWhatIf(const CountOptions& options, const CountSettings& settings) {
    if (options.whatIf)
        m_count.emplace<WhatIfCount>(settings.usePeriods, settings.periods, *options.whatIf, settings.plan.billingDay);
    else if (options.bestNightHours) {
        // The table is filled without knowing the window's length, so the hours are kept until
        // Write looks for the best windows.
        m_hours = *options.bestNightHours;
        m_count.emplace<NightTable>(settings.usePeriods, settings.periods, settings.plan.billingDay);
    }
}

void CountWhatIf::Add(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes) {
    if (auto* count = std::get_if<WhatIfCount>(&m_count))
        count->Add(day, minuteOfDay, kilobytes);
    else if (auto* table = std::get_if<NightTable>(&m_count))
        table->Add(day, minuteOfDay, kilobytes);
}

// `noData` stands in for the text answer only. With `json` and no periods the object is still
// written, so that a script gets parsable output.
void CountWhatIf::Write(bool json, std::string_view noData, std::ostream& out) const {
    if (const auto* count = std::get_if<WhatIfCount>(&m_count)) {
        if (!json && count->PeriodCount() == 0)
            out << noData << "\n";
        else
            WriteWhatIf(*count, json, out);
    } else if (const auto* table = std::get_if<NightTable>(&m_count)) {
        if (!json && table->PeriodCount() == 0)
            out << noData << "\n";
        else
            WriteBestNight(*table, json, out);
    }
}

void CountWhatIf::WriteWhatIf(const WhatIfCount& count, bool json, std::ostream& out) const {
    if (!json) {
        count.EachPeriod([&](const WhatIfPeriod& period) {
            out << DaySpanText(period.period.start, period.period.end) << ": " << MovedText(period) << "\n";
        });
        out << "Всего: " << MovedText(count.Sum()) << "\n";
        return;
    }
    out << "{\n  \"what_if\": [";
    // The separator goes before an entry: a bare line break for the first, a comma and a line
    // break for the others, so no comma trails the last one.
    const char* separator = "\n    ";
    count.EachPeriod([&](const WhatIfPeriod& period) {
        out << separator << "{\"start\": " << JsonString(DayKeyOf(period.period.start))
            << ", \"end\": " << JsonString(DayKeyOf(period.period.end)) << ", \"limited_kb\": " << period.limitedKb
            << ", \"unlimited_kb\": " << period.unlimitedKb << ", \"moved_kb\": " << period.movedKb << "}";
        separator = ",\n    ";
    });
    // Without periods the bracket closes on its own line's text, giving `"what_if": []`; otherwise
    // it goes on a new line below the entries.
    out << (count.PeriodCount() == 0 ? "]" : "\n  ]") << "\n}\n";
}

void CountWhatIf::WriteBestNight(const NightTable& table, bool json, std::ostream& out) const {
    // Worked out afresh from the table at each call, so the answer covers the sessions added up to
    // now.
    const std::vector<NightWindow> windows = BestNightWindows(table, m_hours);
    if (!json) {
        for (const NightWindow& window : windows)
            out << NightWindowName(window) << ": без лимита стало бы больше на " << MegabytesText(window.movedKb)
                << ", в среднем на " << MegabytesText(window.movedKbPerPeriod) << " за расчётный период\n";
        return;
    }
    out << "{\n  \"best_night\": [";
    const char* separator = "\n    ";
    for (const NightWindow& window : windows) {
        out << separator << "{\"from\": " << JsonString(NightHourText(window.fromHour))
            << ", \"to\": " << JsonString(NightHourText(window.toHour)) << ", \"moved_kb\": " << window.movedKb
            << ", \"moved_kb_per_period\": " << window.movedKbPerPeriod << "}";
        separator = ",\n    ";
    }
    // The form of the bracket follows the windows found, not the table's period count, since the
    // windows are what the loop printed.
    out << (windows.empty() ? "]" : "\n  ]") << "\n}\n";
}

} // namespace korvid::cli
