#pragma once

#include "Period.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// The settings file of the program: "Korvid.ini" in the folder of the executable.
std::string SettingsPathForExecutable(std::string_view executablePath);
std::string SettingsPathOfThisProgram();

struct StoredSettings {
    bool usePeriods = false;
    PeriodList periods;
};

// Why a settings write did not reach the file.
struct SettingsWriteError {
    std::string path;
    std::string reason;
};
using SettingsWriteResult = std::optional<SettingsWriteError>; // empty when the file was written

// Reads and writes the switch and the periods, key by key, as the Windows program did.
class SettingsStore {
public:
    explicit SettingsStore(std::string settingsPath) : m_path(std::move(settingsPath)) {}

    const std::string& path() const { return m_path; }

    // The switch and the periods Period0, Period1, ... up to the first missing or unreadable one.
    // A missing or unreadable file gives the switch off and no periods.
    StoredSettings Load() const;

    // [Settings] IsPeriodsUsing := 0 or 1.
    SettingsWriteResult StoreUsePeriods(bool usePeriods) const;

    // [Periods] Period<index> := the stored text of `period`; for an appended or a changed period.
    SettingsWriteResult StorePeriod(std::size_t index, const Period& period) const;

    // After a deletion: removes the key just past the remaining periods and writes every remaining
    // one again under its new index.
    SettingsWriteResult StoreAfterDeletion(const PeriodList& remaining) const;

private:
    std::string m_path;
};

} // namespace korvid
