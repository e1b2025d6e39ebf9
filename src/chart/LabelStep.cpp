// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/LabelStep.h"

#include <algorithm>

namespace korvid {

namespace {

std::int64_t DayStep(std::int64_t step) {
    return step <= 3 ? step : (step + 6) / 7 * 7;
}

std::int64_t HourStep(std::int64_t step) {
    for (const std::int64_t divisor : {1, 2, 3, 4, 6, 12})
        if (step <= divisor)
            return divisor;
    return 24;
}

} // namespace

std::int64_t LabelStep(LabelSteps steps, std::int64_t places, double plotWidth, double labelWidth) {
    if (places <= 0)
        return 1;
    // A plot narrower than one label (or not laid out yet) still shows one.
    const double fits = labelWidth > 0.0 ? plotWidth / labelWidth : static_cast<double>(places);
    std::int64_t fitting = 1; // also for a width that is no number
    if (fits >= static_cast<double>(places))
        fitting = places;
    else if (fits >= 1.0)
        fitting = static_cast<std::int64_t>(fits);
    const std::int64_t step = std::max<std::int64_t>(1, (places + fitting - 1) / fitting);
    switch (steps) {
    case LabelSteps::Days:
        return DayStep(step);
    case LabelSteps::Hours:
        return HourStep(step);
    case LabelSteps::Plain:
        break;
    }
    return step;
}

} // namespace korvid
