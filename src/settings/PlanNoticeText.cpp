// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlanNoticeText.h"

#include "crt/CrtScan.h"
#include "periods/DayNumber.h"

#include <array>

namespace korvid {

// Joins the day key and the state's name with a comma, and splits such text at its first comma to
// read it back. The reader looks the state up by name, scans three numbers from the day and turns
// them into a calendar day.
std::string PlanNotifiedText(const PlanNotified& notified) {
    return DayKeyOf(notified.periodStart) + "," + std::string(PlanStateName(notified.state));
}

std::optional<PlanNotified> PlanNotifiedOfText(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::string_view day = crt::TrimSpace(text.substr(0, comma));
    const std::optional<PlanState> state = PlanStateOfName(crt::TrimSpace(text.substr(comma + 1)));
    static constexpr crt::UnsignedFormat kDayKey("%u.%u.%u");
    std::array<std::uint32_t, 3> numbers{};
    if (!state || crt::ScanUnsigned(day, kDayKey, numbers) != 3)
        return std::nullopt;
    // Only the day key as it is written: the form read back is the form stored.
    const std::optional<CalendarDay> start = DayNumberOfDate(numbers[0], numbers[1], numbers[2]);
    // Writing the day out again catches what the scan lets through, such as text after the third
    // number.
    if (!start || DayKeyOf(*start) != day)
        return std::nullopt;
    return PlanNotified{*start, *state};
}

} // namespace korvid
