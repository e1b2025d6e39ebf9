// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"
#include "plan/PlanNotified.h"
#include "plan/PlanSettings.h"
#include "settings/WindowPlacement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// The settings file of the program: "Korvid.ini" in the folder of the executable, whatever the
// executable is called. A bare file name stands in the current folder.
std::string SettingsPathForExecutable(std::string_view executablePath);

struct StoredSettings {
    bool usePeriods = false;
    PeriodList periods;
    PlanSettings plan;
    bool keepHistory = true; // every report the window scans goes into the history
    bool planNotify = true;  // the desktop is told when the plan's state becomes a warning
    std::optional<PlanNotified> planNotified; // the warning last sent; none when not stored or unreadable
    // Where the chart window stood when it was last closed; none when not stored or unreadable.
    std::optional<WindowPlacement> chartWindow;
};

// Why the settings file could not be read.
struct SettingsReadError {
    std::string path;
    std::string reason;
    bool missing = false; // the file does not exist, which is the normal state before the first change
};

struct SettingsLoad {
    StoredSettings settings;
    std::optional<SettingsReadError> error; // the file could not be read; settings are then the defaults
};

// Why a settings write did not reach the file.
struct SettingsWriteError {
    std::string path;
    std::string reason;
};
// Empty when the file holds the change (a write that changes no byte leaves the file untouched).
using SettingsWriteResult = std::optional<SettingsWriteError>;

// Reads and writes the switch and the periods, key by key, as the Windows program did. Every write
// edits only the keys it concerns and replaces the file atomically, so the file is never left half
// written; a write that fails leaves the file as it was and says why.
class SettingsStore {
public:
    // A larger file is not a settings file; it is treated as unreadable rather than read into memory.
    static constexpr std::size_t kMaxFileSize = 64u << 20;

    // With `makeMissingFolders` (the per-user place, which starts out without its folders) a write
    // first makes the missing folders, for the user alone; otherwise a missing folder fails the write.
    explicit SettingsStore(std::string settingsPath, bool makeMissingFolders = false)
        : m_path(std::move(settingsPath)), m_makeMissingFolders(makeMissingFolders) {}

    const std::string& path() const { return m_path; }

    // The switch, the plan and the periods Period0, Period1, ... up to the first missing or unreadable one.
    // A missing or unreadable file gives the switch off and no periods.
    StoredSettings Load() const;
    // The same, also telling whether the file could be read at all.
    SettingsLoad LoadChecked() const;

    // [Settings] IsPeriodsUsing := 0 or 1.
    SettingsWriteResult StoreUsePeriods(bool usePeriods) const;

    // [Settings] KeepHistory := 0 or 1.
    SettingsWriteResult StoreKeepHistory(bool keepHistory) const;

    // [Settings] PlanLimitMB := the allowance in MB; 0 (or less) stores 0, which means no plan, and
    // more than kMaxPlanLimitMb stores that.
    SettingsWriteResult StorePlanLimitMb(std::int64_t limitMb) const;
    // [Settings] BillingDay := 1 to 31; a day outside that stores 1, which is what it would read as.
    SettingsWriteResult StoreBillingDay(int billingDay) const;
    // [Settings] PlanWarnPercent := 1 to 100; a share outside that stores the default, as it would read.
    SettingsWriteResult StorePlanWarnPercent(int warnPercent) const;

    // [Settings] PlanNotify := 0 or 1.
    SettingsWriteResult StorePlanNotify(bool notify) const;
    // [Settings] PlanNotified := the warning just sent, "2026.10.15,warning".
    SettingsWriteResult StorePlanNotified(const PlanNotified& notified) const;

    // [Settings] ChartWindow := the placement's stored form.
    SettingsWriteResult StoreChartWindow(const WindowPlacement& placement) const;

    // [Periods] Period<index> := the stored text of `period`; for an appended or a changed period.
    SettingsWriteResult StorePeriod(std::size_t index, const Period& period) const;

    // After a deletion: removes the key just past the remaining periods and writes every remaining
    // one again under its new index, in one replacement of the file.
    SettingsWriteResult StoreAfterDeletion(const PeriodList& remaining) const;

private:
    std::string m_path;
    bool m_makeMissingFolders = false;
};

} // namespace korvid
