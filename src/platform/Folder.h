#pragma once

#include <string>

namespace korvid {

// The folder part of a path: what stands before its last "/", "/" for a file in the root, and "."
// for a bare file name.
std::string FolderOf(const std::string& path);

// Flushes a folder's entries to disk, so that a rename or a new name in it survives a power cut.
// Some file systems refuse this; the name is in place either way, so that is not reported.
void SyncFolder(const std::string& folder);

} // namespace korvid
