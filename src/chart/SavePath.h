// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Where "Сохранить..." offers to write: the report's name with `extension` (without its dot) in
// place of its own, "korvid.<extension>" before any report; in the folder of the last save when
// there was one, else beside the report.
std::string SuggestedSavePath(std::string_view reportPath, std::string_view extension,
                              const std::optional<std::string>& lastSaveFolder = std::nullopt);

// The name a file is written under when the user typed `path`: as typed, with `extension` added
// when the file's own name has none, so that "march" becomes "march.csv". A dot that begins the
// name (".march") starts no extension, as for a hidden file.
std::string PathWithExtension(std::string_view path, std::string_view extension);

// The folder a written file is in, for the next save to start from; none for a bare name.
std::optional<std::string> FolderOfSavedFile(std::string_view path);

} // namespace korvid
