// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvid::text {

// The form of a Russian noun after a number: 1, 21, 101 take `one`; 2-4, 22-24 `few`; the rest,
// 11-14 included, `many`. Each form is a whole text of its own, so that a translation words each.
const char* CountForm(std::int64_t count, const char* one, const char* few, const char* many);

} // namespace korvid::text
