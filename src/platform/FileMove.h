// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <optional>
#include <string>

namespace korvid {

using FileMoveResult = std::optional<FileError>; // empty when the file was moved

// Moves the file `from` to `to` without ever replacing a file that exists at `to`, then flushes the
// folders to disk so the new name survives a power cut. Where the file system cannot refuse to
// replace in one step, the file gets its new name as a hard link and loses the old one after.
FileMoveResult MoveFileNoReplace(const std::string& from, const std::string& to);

namespace detail {
// The hard-link way of MoveFileNoReplace, apart so that it can be tried on any file system.
FileMoveResult MoveByLinkThenUnlink(const std::string& from, const std::string& to);
} // namespace detail

} // namespace korvid
