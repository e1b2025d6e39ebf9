// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathText.h"

namespace korvid {

// Tests and joins paths as plain text, without asking the file system.
bool IsAbsolutePath(const std::optional<std::string>& path) {
    return path && !path->empty() && path->front() == '/';
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
    // A folder of slashes alone shrinks to nothing, so "//" and "etc" give "/etc".
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

} // namespace korvid
