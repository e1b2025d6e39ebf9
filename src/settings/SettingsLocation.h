// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// What decides where the settings file is.
struct SettingsPlace {
    std::string executablePath;               // the running program's full path
    bool besideExecutableExists = false;      // a Korvid.ini stands in the program's folder
    std::optional<std::string> xdgConfigHome; // $XDG_CONFIG_HOME, if set
    std::optional<std::string> xdgDataHome;   // $XDG_DATA_HOME, if set
    std::optional<std::string> home;          // the user's home folder, if known
};

struct SettingsFile {
    std::string path;
    bool perUser = false; // in the user's configuration folder, whose folders a first write makes
};

// The settings file: a Korvid.ini beside the executable wins, so a portable copy or a folder carried
// over from Windows keeps its own file. Otherwise $XDG_CONFIG_HOME/korvid/Korvid.ini, where only an
// absolute XDG_CONFIG_HOME counts (the base-directory rules ignore a relative one), else
// <home>/.config/korvid/Korvid.ini. With neither an absolute XDG_CONFIG_HOME nor an absolute home
// there is no per-user place, and the file beside the executable is used after all.
SettingsFile SettingsFileFor(const SettingsPlace& place);

// The same rule for the running program, from its environment and file system.
SettingsFile SettingsFileOfThisProgram();

// The report history follows the settings: beside the executable as Korvid.history.sqlite when a
// Korvid.ini stands there, else $XDG_DATA_HOME/korvid/history.sqlite (an absolute XDG_DATA_HOME
// only), else <home>/.local/share/korvid/history.sqlite; beside the executable when there is no
// absolute home either. `perUser` says that a first write makes its folders, for the user alone.
SettingsFile HistoryFileFor(const SettingsPlace& place);
SettingsFile HistoryFileOfThisProgram();

} // namespace korvid
