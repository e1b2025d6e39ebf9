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

// The largest allowance whose kilobytes still fit 64 bits.
inline constexpr std::int64_t kMaxPlanLimitMb = INT64_MAX / 1024;

} // namespace korvid
