// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace korvid {

// The SVG text of a chart as browsers read it: every font size given as a number alone
// (font-size="12", which Qt's generator writes) gets its unit, "12px", so that no reader falls
// back to a size of its own. Everything else stays byte for byte.
std::string SvgWithFontSizeUnits(std::string_view svg);

} // namespace korvid
