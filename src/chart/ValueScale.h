// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvid {

// The unit of a value axis: megabytes, or gigabytes once the numbers grow long (1 GB = 1024 MB).
enum class ValueUnit { Megabytes, Gigabytes };

// A value axis from 0 to `top` in `unit`, with `tickCount` ticks one round step apart: 1, 2 or 5
// times a power of ten, so that no tick reads like "299.3". Tick labels are plain numbers with
// `decimals` places, never "1e+14".
struct ValueScale {
    double top = 1.0;
    int tickCount = 2;
    ValueUnit unit = ValueUnit::Megabytes;
    int decimals = 0;

    // An amount of kilobytes in this scale's unit.
    double ValueOf(std::int64_t kb) const;
    // "MB" or "GB", the axis title.
    const char* UnitName() const;

    friend bool operator==(const ValueScale&, const ValueScale&) = default;
};

// From this many MB on, an axis counts in GB.
inline constexpr double kGigabyteAxisFromMb = 10000.0;

// The scale for values up to `largestMb` MB: in GB from kGigabyteAxisFromMb on, then the smallest
// round step that splits a round range above the largest value into about four parts, and as many
// steps as reach it. Nothing to show (0 or less) gets the scale of 1 MB.
ValueScale RoundValueScale(double largestMb);

// How many pixels high the plot must be for the axis of `scale` to show the label of every tick,
// each label `labelHeight` pixels high and standing centred on its tick: a chart leaves out the
// labels that would overlap, so a lower plot reads "0" and the top alone, or nothing.
int ReadableAxisHeight(const ValueScale& scale, int labelHeight);

} // namespace korvid
