// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace korvid {

// Kilobytes as megabytes (1 MB = 1024 KB) with three decimals and the unit, "1.063 MB": how the
// result text, the plan's figures and the chart's texts all write an amount.
std::string MegabytesText(std::int64_t kb);

} // namespace korvid
