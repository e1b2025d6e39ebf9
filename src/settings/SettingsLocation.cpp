// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocation.h"

#include "platform/Environment.h"
#include "platform/Folder.h"
#include "platform/PathText.h"
#include "settings/SettingsStore.h"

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
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null, so
    // both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    // pw_dir points into buffer, which ends with this function, so the text is copied.
    return std::string(found->pw_dir);
}

std::string ExecutablePath() {
    std::string buffer(256, '\0');
    for (;;) {
        // readlink cuts a long path without saying so and adds no final zero.
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        // A length equal to the buffer's may be a cut path, so only a shorter one counts;
        // otherwise the buffer doubles, 256 to 512 and on, and the link is read again.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The per-user file <base>/korvid/<name>: $<variable> when absolute, else <home>/<homeFolder>.
std::optional<std::string> PerUserFile(const std::optional<std::string>& variable,
                                       const std::optional<std::string>& home, const std::string& homeFolder,
                                       const std::string& name) {
    // A relative variable is passed over just like an unset one, and the home folder is tried
    // next.
    if (IsAbsolutePath(variable))
        return PathInFolder(*variable, "korvid/" + name);
    if (IsAbsolutePath(home))
        return PathInFolder(*home, homeFolder + "/korvid/" + name);
    return std::nullopt;
}

SettingsPlace PlaceOfThisProgram() {
    SettingsPlace place;
    place.executablePath = ExecutablePath();
    // When the path could not be read there is nothing to look beside, and besideExecutableExists
    // stays false.
    if (!place.executablePath.empty()) {
        struct stat status {};
        // A dangling link or a folder named Korvid.ini is not a settings file to keep using.
        place.besideExecutableExists =
            ::stat(SettingsPathForExecutable(place.executablePath).c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }
    place.xdgConfigHome = EnvironmentValue("XDG_CONFIG_HOME");
    place.xdgDataHome = EnvironmentValue("XDG_DATA_HOME");
    place.home = HomeFolder();
    return place;
}

} // namespace

// Works from place alone and never looks at the file system, so the same place gives the same
// answer.
SettingsFile SettingsFileFor(const SettingsPlace& place) {
    if (!place.besideExecutableExists) {
        // An empty result means that neither base was absolute, and control goes on to the path
        // beside the executable.
        if (auto file = PerUserFile(place.xdgConfigHome, place.home, ".config", "Korvid.ini"))
            return {std::move(*file), true};
    }
    return {SettingsPathForExecutable(place.executablePath), false};
}

SettingsFile SettingsFileOfThisProgram() {
    return SettingsFileFor(PlaceOfThisProgram());
}

// The same flag decides here as for the settings, but the per-user bases are separate: with
// XDG_DATA_HOME=/data and only a home for the settings, the two files lie in different trees.
SettingsFile HistoryFileFor(const SettingsPlace& place) {
    if (!place.besideExecutableExists) {
        if (auto file = PerUserFile(place.xdgDataHome, place.home, ".local/share", "history.sqlite"))
            return {std::move(*file), true};
    }
    return {FolderOf(SettingsPathForExecutable(place.executablePath)) + "/Korvid.history.sqlite", false};
}

// The place is worked out afresh on each call, so a Korvid.ini that appears beside the executable
// in between changes the answer.
SettingsFile HistoryFileOfThisProgram() {
    return HistoryFileFor(PlaceOfThisProgram());
}

} // namespace korvid
