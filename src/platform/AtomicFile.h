// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Replaces the content of the file at `path` with `bytes` so that the file is, at every moment and
// after a crash or power loss, either the old content whole or the new content whole: the bytes go
// to a temporary file in the same folder, are flushed to disk and renamed over the old file, and the
// folder is flushed. The old file's permissions (and, where allowed, its owner) carry over; a new
// file gets the usual permissions of the process (0666 less the umask). A symbolic link is followed,
// so the link stays and its target gets the new content.
//
// Only a regular file, or a name where nothing stands yet, is written: a folder, a FIFO, a device or
// a socket, named or reached through a link, is refused, and so are a link that leads to no file and
// a loop of links. A file the caller may not write is refused as writing it in place would be. A
// refused or failed replacement changes nothing. Empty result when the file was replaced.
std::optional<FileError> ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Whether `entryName` is the name ReplaceFileAtomically gives its temporary file for a file named
// `fileName`: "." + fileName + "." + eight letters or digits.
bool IsTemporaryFileNameOf(std::string_view entryName, std::string_view fileName);

// Removes the temporary files that interrupted replacements of `path` left beside it (regular files
// of this user with IsTemporaryFileNameOf's names, nothing else). Only safe while no other process
// replaces that file. Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::string& path);

} // namespace korvid
