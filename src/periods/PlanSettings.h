#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvid {

// The plan's allowance for traffic "с лимитом" in one billing period, and the day of the month on
// which a billing period starts.
struct PlanSettings {
    std::int64_t limitMb = 0; // 1 MB = 1024 KB; 0 means no plan
    int billingDay = 1;       // 1 to 31

    bool HasPlan() const { return limitMb > 0; }

    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

// The largest allowance whose kilobytes still fit 64 bits.
inline constexpr std::int64_t kMaxPlanLimitMb = INT64_MAX / 1024;

// A stored or typed allowance: a decimal integer, white space around it allowed. Empty when the
// text is no such number or the number lies outside 0..kMaxPlanLimitMb (a negative one included).
std::optional<std::int64_t> PlanLimitMbOfText(std::string_view text);
// A stored or typed billing day: a decimal integer from 1 to 31, white space around it allowed.
std::optional<int> BillingDayOfText(std::string_view text);

// What a stored value means: absent, 0, negative or unreadable is no plan (0); a billing day that
// is absent, unreadable or outside 1..31 is 1.
std::int64_t StoredPlanLimitMb(std::optional<std::string_view> text);
int StoredBillingDay(std::optional<std::string_view> text);

} // namespace korvid
