// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CountOptions.h"

#include "periods/Period.h"
#include "plan/PlanSettings.h"

#include <optional>
#include <string>

namespace korvid::cli {

// The switch and the periods a count uses: the settings file's, then the command line's.
struct CountSettings {
    bool usePeriods = false;
    PeriodList periods;
    PlanSettings plan;
};

struct LoadedCountSettings {
    CountSettings settings;
    std::optional<std::string> error; // why the settings file could not be read
};

// Reads `--settings FILE`, or else `defaultSettingsPath` (the settings file the window reads) unless
// --no-settings; appends the --period texts after the stored periods and lets --split / --no-split
// override the stored switch, --plan-limit, --billing-day and --plan-warn the stored plan. A missing default file
// counts as no settings, as it does for the window; a default file that exists but cannot be read,
// and a file named on the command line that is missing or cannot be read, are an error, since the
// count would otherwise silently go without their periods.
LoadedCountSettings LoadCountSettings(const CountOptions& options, const std::string& defaultSettingsPath);

} // namespace korvid::cli
