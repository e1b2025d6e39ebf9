// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <optional>
#include <string>

namespace korvid {

// The folder part of a path: what stands before its last "/", "/" for a file in the root, and "."
// for a bare file name.
std::string FolderOf(const std::string& path);

// Flushes a folder's entries to disk, so that a rename or a new name in it survives a power cut.
// Some file systems refuse this; the name is in place either way, so that is not reported.
void SyncFolder(const std::string& folder);

// Makes `folder` and any missing folder above it, each new one readable only by its owner (the
// base-directory rules ask this of a user's configuration folders). Folders that exist are left as
// they are. Empty result when the folder exists afterwards.
std::optional<FileError> MakeUserOnlyFolders(const std::string& folder);

} // namespace korvid
