#pragma once

namespace korvid {

// A value axis from 0 to `top` in MB, with `tickCount` ticks one round step apart: 1, 2 or 5
// times a power of ten, so that no tick reads like "299.3".
struct ValueScale {
    double top = 1.0;
    int tickCount = 2;

    friend bool operator==(const ValueScale&, const ValueScale&) = default;
};

// The scale for values up to `largest`: the smallest round step that splits a round range above
// `largest` into about four parts, and as many steps as reach `largest`. Nothing to show (0 or
// less) gets the scale of 1.
ValueScale RoundValueScale(double largest);

} // namespace korvid
