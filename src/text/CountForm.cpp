// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CountForm.h"

namespace korvid::text {

const char* CountForm(std::int64_t count, const char* one, const char* few, const char* many) {
    // A negative count takes the form of its magnitude.
    const std::int64_t tens = count % 100 < 0 ? -(count % 100) : count % 100;
    const std::int64_t units = tens % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    if (units == 1)
        return one;
    if (units >= 2 && units <= 4)
        return few;
    return many;
}

} // namespace korvid::text
