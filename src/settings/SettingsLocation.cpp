#include "SettingsLocation.h"

#include "Environment.h"
#include "PathText.h"
#include "SettingsStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvid {

namespace {

// $HOME as the shell gives it; the password database only when it is unset, as glib and Qt do.
std::optional<std::string> HomeFolder() {
    if (auto home = EnvironmentValue("HOME"))
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

std::string ExecutablePath() {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

SettingsFile SettingsFileFor(const SettingsPlace& place) {
    const SettingsFile beside{SettingsPathForExecutable(place.executablePath), false};
    if (place.besideExecutableExists)
        return beside;
    if (IsAbsolutePath(place.xdgConfigHome))
        return {PathInFolder(*place.xdgConfigHome, "korvid/Korvid.ini"), true};
    if (IsAbsolutePath(place.home))
        return {PathInFolder(*place.home, ".config/korvid/Korvid.ini"), true};
    return beside;
}

SettingsFile SettingsFileOfThisProgram() {
    SettingsPlace place;
    place.executablePath = ExecutablePath();
    if (!place.executablePath.empty()) {
        struct stat status {};
        // A dangling link or a folder named Korvid.ini is not a settings file to keep using.
        place.besideExecutableExists =
            ::stat(SettingsPathForExecutable(place.executablePath).c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }
    place.xdgConfigHome = EnvironmentValue("XDG_CONFIG_HOME");
    place.home = HomeFolder();
    return SettingsFileFor(place);
}

} // namespace korvid
