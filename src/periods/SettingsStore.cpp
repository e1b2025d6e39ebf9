#include "SettingsStore.h"

// Placeholder until the INI layer lands: nothing is read, and writes report that they did nothing.
namespace korvid {

std::string SettingsPathForExecutable(std::string_view executablePath) {
    const auto slash = executablePath.rfind('/');
    const std::string folder(slash == std::string_view::npos ? std::string_view(".") : executablePath.substr(0, slash));
    return folder + "/Korvid.ini";
}

std::string SettingsPathOfThisProgram() {
    return SettingsPathForExecutable("./korvid");
}

StoredSettings SettingsStore::Load() const {
    return {};
}

SettingsWriteResult SettingsStore::StoreUsePeriods(bool) const {
    return SettingsWriteError{m_path, "not implemented"};
}

SettingsWriteResult SettingsStore::StorePeriod(std::size_t, const Period&) const {
    return SettingsWriteError{m_path, "not implemented"};
}

SettingsWriteResult SettingsStore::StoreAfterDeletion(const PeriodList&) const {
    return SettingsWriteError{m_path, "not implemented"};
}

} // namespace korvid
