// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountSettings.h"

#include "cli/CountMessage.h"
#include "settings/SettingsStore.h"

namespace korvid::cli {

LoadedCountSettings LoadCountSettings(const CountOptions& options, const std::string& defaultSettingsPath) {
    LoadedCountSettings loaded;
    CountSettings& settings = loaded.settings;
    if (!options.noSettings) {
        SettingsLoad load = SettingsStore(options.settingsPath.value_or(defaultSettingsPath)).LoadChecked();
        // The usual file may be missing, which is its state until the window first stores a setting;
        // one that is there but cannot be read would silently count without its periods.
        if (load.error && (options.settingsPath || !load.error->missing)) {
            loaded.error = CountMessage(QT_TRANSLATE_NOOP("korvid-count", "не удалось прочитать файл настроек %1: %2"),
                                        {load.error->path, load.error->reason});
            return loaded;
        }
        settings.usePeriods = load.settings.usePeriods;
        settings.periods = std::move(load.settings.periods);
        settings.plan = load.settings.plan;
    }
    settings.periods.insert(settings.periods.end(), options.extraPeriods.begin(), options.extraPeriods.end());
    if (options.split)
        settings.usePeriods = *options.split;
    if (options.planLimitMb)
        settings.plan.limitMb = *options.planLimitMb;
    if (options.billingDay)
        settings.plan.billingDay = *options.billingDay;
    if (options.planWarnPercent)
        settings.plan.warnPercent = *options.planWarnPercent;
    return loaded;
}

} // namespace korvid::cli
