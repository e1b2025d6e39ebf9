// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvid {

// How the labels of a row of places thin out when they do not all fit: days by one, two or three
// and then by whole weeks, so that labels fall on the same weekday; hours by divisors of the day,
// so that they stay at the same hours; weeks and months by any whole number.
enum class LabelSteps { Days, Hours, Plain };

// Every how many places a label stands under `places` places `plotWidth` pixels wide, each label
// taking `labelWidth` pixels with the room beside it: the smallest step of `steps` that lets the
// labels stand side by side. Every place keeps its bar whatever the step.
std::int64_t LabelStep(LabelSteps steps, std::int64_t places, double plotWidth, double labelWidth);

} // namespace korvid
