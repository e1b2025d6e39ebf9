// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// A path that names the same place from any current folder: given, and beginning with "/". An empty
// or relative path from the environment is to be ignored, as the base-directory rules say.
bool IsAbsolutePath(const std::optional<std::string>& path);

// `name` inside `folder`, with a single "/" between them whatever slashes end the folder, so that
// the root folder gives "/name" rather than "//name".
std::string PathInFolder(std::string_view folder, std::string_view name);

} // namespace korvid
