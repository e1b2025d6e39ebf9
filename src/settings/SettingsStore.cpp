// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "crt/CrtScan.h"
#include "periods/PeriodText.h"
#include "platform/AtomicFile.h"
#include "platform/FileBytes.h"
#include "platform/Folder.h"
#include "settings/IniFile.h"
#include "settings/PlanNoticeText.h"
#include "settings/PlanSettingsText.h"
#include "settings/StoredSwitch.h"

#include <algorithm>
#include <cerrno>
#include <functional>

namespace korvid {

namespace {

// Loads the program's settings from one INI file and writes them back a few keys at a time.
// LoadChecked parses the file once and turns the raw values into typed settings. Each Store method
// hands EditFile a small lambda; EditFile reads the file afresh, runs the lambda on the parsed
// text and replaces the file if something changed. No settings are cached between calls: the store
// keeps just the path and the folder flag, so a load after a write reads what the file then holds.
constexpr std::string_view kSettingsSection = "Settings";
constexpr std::string_view kUsePeriodsKey = "IsPeriodsUsing";
constexpr std::string_view kPeriodsSection = "Periods";
constexpr std::string_view kPlanLimitKey = "PlanLimitMB";
constexpr std::string_view kBillingDayKey = "BillingDay";
constexpr std::string_view kPlanWarnPercentKey = "PlanWarnPercent";
constexpr std::string_view kPlanNotifyKey = "PlanNotify";
constexpr std::string_view kPlanNotifiedKey = "PlanNotified";
constexpr std::string_view kKeepHistoryKey = "KeepHistory";
constexpr std::string_view kChartWindowKey = "ChartWindow";

std::string PeriodKey(std::size_t index) {
    return "Period" + std::to_string(index);
}

// Reads the file, edits its text and puts it back, unless the edit left the text as it was. A
// missing file starts empty; a file that exists but cannot be read is left alone, since rewriting it
// would lose what it holds.
SettingsWriteResult EditFile(const std::string& path, bool makeMissingFolders,
                             const std::function<bool(IniFile&)>& edit) {
    FileBytes file = ReadFileBytes(path, SettingsStore::kMaxFileSize);
    if (file.error && file.error->code != ENOENT)
        return SettingsWriteError{path, file.error->reason};
    IniFile ini(file.bytes);
    // `ini` is still used after the bytes are cleared, so this relies on IniFile holding its own
    // copy of the text.
    file.bytes.clear();
    // False means the file already says what was asked, which counts as success: the result is as
    // empty as after a completed write.
    if (!edit(ini))
        return std::nullopt;
    // The per-user folder is made only now: a run that changes nothing leaves no trace.
    if (file.error && makeMissingFolders) {
        // The one error that can still be set here is ENOENT, which a missing folder gives as well
        // as a missing file, so the folders have to exist before the replacement is written.
        if (const auto failure = MakeUserOnlyFolders(FolderOf(path)))
            return SettingsWriteError{path, failure->reason};
    }
    if (const auto failure = ReplaceFileAtomically(path, ini.Text()))
        return SettingsWriteError{path, failure->reason};
    return std::nullopt;
}

bool Changed(IniFile::Edit edit) {
    return edit == IniFile::Edit::Changed;
}

} // namespace

std::string SettingsPathForExecutable(std::string_view executablePath) {
    // "/opt/korvid/app" gives "/opt/korvid/Korvid.ini" and "app" gives "./Korvid.ini". For "/app"
    // the slash is at 0, the folder comes out empty and the result is "/Korvid.ini".
    const auto slash = executablePath.rfind('/');
    const std::string folder(slash == std::string_view::npos ? std::string_view(".") : executablePath.substr(0, slash));
    return folder + "/Korvid.ini";
}

StoredSettings SettingsStore::Load() const {
    return LoadChecked().settings;
}

SettingsLoad SettingsStore::LoadChecked() const {
    SettingsLoad load;
    FileBytes file = ReadFileBytes(m_path, kMaxFileSize);
    if (file.error) {
        load.error = SettingsReadError{m_path, file.error->reason, file.error->code == ENOENT};
        return load;
    }
    // One parse for the whole load: every key below is then found without another pass over the text.
    const IniFile ini(file.bytes);
    file.bytes.clear();

    // Any number but 0 switches the periods on, so "2" does as well as "1". Without the key the
    // default, off, stays.
    if (const auto value = ini.Read(kSettingsSection, kUsePeriodsKey))
        load.settings.usePeriods = crt::LeadingInteger(*value) != 0;
    // These helpers take the optional itself, so what an absent key means is decided in them and
    // not here.
    load.settings.plan.limitMb = StoredPlanLimitMb(ini.Read(kSettingsSection, kPlanLimitKey));
    load.settings.plan.billingDay = StoredBillingDay(ini.Read(kSettingsSection, kBillingDayKey));
    load.settings.plan.warnPercent = StoredWarnPercent(ini.Read(kSettingsSection, kPlanWarnPercentKey));
    load.settings.keepHistory = StoredSwitchOnByDefault(ini.Read(kSettingsSection, kKeepHistoryKey));
    load.settings.planNotify = StoredSwitchOnByDefault(ini.Read(kSettingsSection, kPlanNotifyKey));
    if (const auto value = ini.Read(kSettingsSection, kPlanNotifiedKey))
        load.settings.planNotified = PlanNotifiedOfText(*value);
    if (const auto value = ini.Read(kSettingsSection, kChartWindowKey))
        load.settings.chartWindow = WindowPlacementOfText(*value);

    const Period start = DefaultPeriod();
    // The loop has no stored count to go by and ends at the first gap: with Period0, Period1 and
    // Period3 in the file, two periods are loaded.
    for (std::size_t index = 0;; ++index) {
        const auto value = ini.Read(kPeriodsSection, PeriodKey(index));
        if (!value)
            break;
        // Each parse starts from a fresh copy of the default, so nothing set for one period can
        // carry over into the next.
        Period period = start;
        // An unreadable entry ends the list instead of being skipped. That keeps a period's
        // position in the list equal to the number in its key, which StorePeriod needs to write
        // back to the right key.
        if (!ParseStoredPeriod(*value, period))
            break;
        load.settings.periods.push_back(period);
    }
    return load;
}

SettingsWriteResult SettingsStore::StoreUsePeriods(bool usePeriods) const {
    // Capturing by reference is fine here and in the methods below, because EditFile runs the
    // lambda before it returns.
    return EditFile(m_path, m_makeMissingFolders, [&](IniFile& ini) {
        return Changed(ini.Write(kSettingsSection, kUsePeriodsKey, usePeriods ? "1" : "0"));
    });
}

SettingsWriteResult SettingsStore::StoreKeepHistory(bool keepHistory) const {
    return EditFile(m_path, m_makeMissingFolders, [&](IniFile& ini) {
        return Changed(ini.Write(kSettingsSection, kKeepHistoryKey, keepHistory ? "1" : "0"));
    });
}

SettingsWriteResult SettingsStore::StorePlanLimitMb(std::int64_t limitMb) const {
    // Clamped to the nearest bound: -5 is stored as "0".
    const std::string text = std::to_string(std::clamp<std::int64_t>(limitMb, 0, kMaxPlanLimitMb));
    return EditFile(m_path, m_makeMissingFolders,
                    [&](IniFile& ini) { return Changed(ini.Write(kSettingsSection, kPlanLimitKey, text)); });
}

SettingsWriteResult SettingsStore::StoreBillingDay(int billingDay) const {
    // Not clamped to the nearest day: 31 stays 31, but 32 is stored as 1.
    const std::string text = std::to_string(billingDay >= 1 && billingDay <= 31 ? billingDay : 1);
    return EditFile(m_path, m_makeMissingFolders,
                    [&](IniFile& ini) { return Changed(ini.Write(kSettingsSection, kBillingDayKey, text)); });
}

SettingsWriteResult SettingsStore::StorePlanWarnPercent(int warnPercent) const {
    // 0 and 101 both become kDefaultWarnPercent, not 1 and 100.
    const std::string text = std::to_string(warnPercent >= 1 && warnPercent <= 100 ? warnPercent : kDefaultWarnPercent);
    return EditFile(m_path, m_makeMissingFolders,
                    [&](IniFile& ini) { return Changed(ini.Write(kSettingsSection, kPlanWarnPercentKey, text)); });
}

SettingsWriteResult SettingsStore::StorePlanNotify(bool notify) const {
    return EditFile(m_path, m_makeMissingFolders, [&](IniFile& ini) {
        return Changed(ini.Write(kSettingsSection, kPlanNotifyKey, notify ? "1" : "0"));
    });
}

SettingsWriteResult SettingsStore::StorePlanNotified(const PlanNotified& notified) const {
    const std::string text = PlanNotifiedText(notified);
    return EditFile(m_path, m_makeMissingFolders,
                    [&](IniFile& ini) { return Changed(ini.Write(kSettingsSection, kPlanNotifiedKey, text)); });
}

SettingsWriteResult SettingsStore::StoreChartWindow(const WindowPlacement& placement) const {
    const std::string text = WindowPlacementText(placement);
    return EditFile(m_path, m_makeMissingFolders,
                    [&](IniFile& ini) { return Changed(ini.Write(kSettingsSection, kChartWindowKey, text)); });
}

// `index` should not exceed the number of periods already stored. With Period0 and Period1 in the
// file, writing index 3 would leave a gap at Period2, and loading would stop there.
SettingsWriteResult SettingsStore::StorePeriod(std::size_t index, const Period& period) const {
    return EditFile(m_path, m_makeMissingFolders, [&](IniFile& ini) {
        return Changed(ini.Write(kPeriodsSection, PeriodKey(index), PeriodStoredText(period)));
    });
}

// Expects exactly one period to have been deleted. Of three periods with the middle one gone, two
// remain: Period2 is removed, and Period0 and Period1 are written again. Had two been deleted,
// Period1 would go but Period2 would linger behind the gap and be loaded again once a new Period1
// was stored.
SettingsWriteResult SettingsStore::StoreAfterDeletion(const PeriodList& remaining) const {
    return EditFile(m_path, m_makeMissingFolders, [&](IniFile& ini) {
        bool changed = Changed(ini.Remove(kPeriodsSection, PeriodKey(remaining.size())));
        // The write stands to the left of ||, so it runs for every period even after `changed` has
        // become true.
        for (std::size_t index = 0; index < remaining.size(); ++index)
            changed =
                Changed(ini.Write(kPeriodsSection, PeriodKey(index), PeriodStoredText(remaining[index]))) || changed;
        return changed;
    });
}

} // namespace korvid
