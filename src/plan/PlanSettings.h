// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvid {

// The share of the allowance from which the plan warns, in percent, when nothing says otherwise.
inline constexpr int kDefaultWarnPercent = 80;

// The plan's allowance for traffic "с лимитом" in one billing period, the day of the month on
// which a billing period starts, and the share of the allowance used from which it warns.
struct PlanSettings {
    std::int64_t limitMb = 0; // 1 MB = 1024 KB; 0 means no plan
    int billingDay = 1;       // 1 to 31
    int warnPercent = kDefaultWarnPercent; // 1 to 100

    bool HasPlan() const { return limitMb > 0; }

    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

// The largest allowance taken: more than a link of 300 Mbit/s carries in a month without a pause,
// and so beyond any plan. A larger number is a slip of the keyboard, whose plan would only show
// figures no one could reach.
inline constexpr std::int64_t kMaxPlanLimitMb = 100'000'000;

} // namespace korvid
