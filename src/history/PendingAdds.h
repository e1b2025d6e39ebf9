// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvid {

// The reports a window asked the history to add that are not in it yet: their add was given up
// when the window closed, or another process held the history longer than an add waits. They are
// kept in a small file beside the settings, which only the one window on those settings writes, so
// that the next start adds them.
//
// The file is text, one absolute path a line, a backslash written "\\" and a line break "\n".
// Anything else in it (a line that is not an absolute path, a file damaged or edited by hand) is
// passed over: a report that cannot be found is only not added.
struct PendingAdds {
    static constexpr std::size_t kMostReports = 50;         // the oldest go first beyond these
    static constexpr std::size_t kLargestFile = 256 * 1024; // a larger file is not read

    // "Korvid.history.pending" in the folder of the settings file at `settingsPath`.
    static std::string PathBeside(const std::string& settingsPath);

    static std::vector<std::string> ReportsOfText(std::string_view text);
    static std::string TextOf(const std::vector<std::string>& reports);

    // The list in the file at `path`; empty when there is none or it cannot be read.
    static std::vector<std::string> Load(const std::string& path);
    // Writes the list, the last kMostReports of it, replacing the file whole; an empty list removes
    // the file. With `makeMissingFolders` the folders are made for the user alone first.
    static std::optional<FileError> Save(const std::string& path, const std::vector<std::string>& reports,
                                         bool makeMissingFolders);
};

} // namespace korvid
