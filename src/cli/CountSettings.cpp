#include "CountSettings.h"

namespace korvid::cli {

CountSettings LoadCountSettings(const CountOptions& options) {
    CountSettings settings;
    // No settings file is read yet: the stored switch is off and the stored list empty.
    settings.periods = options.extraPeriods;
    if (options.split)
        settings.usePeriods = *options.split;
    return settings;
}

} // namespace korvid::cli
