// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SavePath.h"

#include <filesystem>

namespace korvid {

// Works out where files are saved: a suggested path takes the report's name with its extension
// replaced, a typed path only gains an extension it lacks, and the folder of a saved file comes in
// the form that the suggestion accepts as its last folder.
std::string SuggestedSavePath(std::string_view reportPath, std::string_view extension,
                              const std::optional<std::string>& lastSaveFolder) {
    std::filesystem::path path(reportPath.empty() ? std::string_view("korvid") : reportPath);
    path.replace_extension("." + std::string(extension));
    // Only the file name moves: "/a/march.txt" with "png" and the folder "/b" gives
    // "/b/march.png".
    if (lastSaveFolder)
        return (std::filesystem::path(*lastSaveFolder) / path.filename()).string();
    return path.string();
}

std::string PathWithExtension(std::string_view path, std::string_view extension) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The search starts at the second character, so ".chart" counts as having no extension and
    // gains one, while "chart." stays as typed. A path ending in a slash has no name to extend.
    if (name.empty() || name.find('.', 1) != std::string_view::npos)
        return std::string(path);
    return std::string(path) + "." + std::string(extension);
}

std::optional<std::string> FolderOfSavedFile(std::string_view path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare "chart.png" has no folder part, which gives none rather than an empty folder.
    if (folder.empty())
        return std::nullopt;
    return folder.string();
}

} // namespace korvid
