// SPDX-License-Identifier: GPL-3.0-or-later
// A stored period text that reads must print back to a text that reads to the same record.
#include "periods/PeriodText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    korvid::Period period;
    if (!korvid::ParseStoredPeriod(text, period))
        return 0;
    const std::string stored = korvid::PeriodStoredText(period);
    korvid::Period back;
    if (!korvid::ParseStoredPeriod(stored, back))
        std::abort();
    if (back != period || korvid::PeriodStoredText(back) != stored)
        std::abort();
    (void)korvid::PeriodDisplayText(period);
    return 0;
}
