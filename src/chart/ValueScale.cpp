// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ValueScale.h"

#include <algorithm>
#include <cmath>

namespace korvid {

namespace {

// The ticks a scale aims at before its step is rounded.
constexpr int kAimedTicks = 5;

// 1, 2, 5 or 10 times the power of ten at or below `value`: with `atLeast` the first of them not
// below `value`, otherwise the nearest in ratio.
double RoundNumber(double value, bool atLeast) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    const double mantissa = value / power;
    double round = 10.0;
    if (atLeast) {
        if (mantissa <= 1.0)
            round = 1.0;
        else if (mantissa <= 2.0)
            round = 2.0;
        else if (mantissa <= 5.0)
            round = 5.0;
    } else {
        if (mantissa < 1.5)
            round = 1.0;
        else if (mantissa < 3.0)
            round = 2.0;
        else if (mantissa < 7.0)
            round = 5.0;
    }
    return round * power;
}

} // namespace

double ValueScale::ValueOf(std::int64_t kb) const {
    return static_cast<double>(kb) / (unit == ValueUnit::Gigabytes ? 1024.0 * 1024.0 : 1024.0);
}

const char* ValueScale::UnitName() const {
    return unit == ValueUnit::Gigabytes ? "GB" : "MB";
}

ValueScale RoundValueScale(double largestMb) {
    const ValueUnit unit = largestMb >= kGigabyteAxisFromMb ? ValueUnit::Gigabytes : ValueUnit::Megabytes;
    const double largest = unit == ValueUnit::Gigabytes ? largestMb / 1024.0 : largestMb;
    const double shown = largest > 0.0 ? largest : 1.0;
    const double range = RoundNumber(shown, true);
    const double step = RoundNumber(range / (kAimedTicks - 1), false);
    const double steps = std::ceil(shown / step);
    // As many places as the step has below the point: 0.2 one, 0.05 two.
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return {steps * step, static_cast<int>(steps) + 1, unit, decimals};
}

int ReadableAxisHeight(const ValueScale& scale, int labelHeight) {
    // Two labels a tick apart need their own heights and a little room between them.
    constexpr int kLabelGap = 4;
    return std::max(scale.tickCount - 1, 1) * (std::max(labelHeight, 0) + kLabelGap);
}

} // namespace korvid
