#pragma once

#include "CountOptions.h"

#include "Period.h"

#include <string>

namespace korvid::cli {

// The switch and the periods a count uses: the settings file's, then the command line's.
struct CountSettings {
    bool usePeriods = false;
    PeriodList periods;
};

CountSettings LoadCountSettings(const CountOptions& options);

} // namespace korvid::cli
