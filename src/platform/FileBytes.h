// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <optional>
#include <string>

namespace korvid {

struct FileBytes {
    std::string bytes;
    std::optional<FileError> error; // set when the bytes could not be read; bytes is then empty
};

// Reads a whole regular file. Anything else in its place (a folder, a FIFO, a device) is refused
// without waiting, and a file longer than `maxSize` bytes is refused (EFBIG) rather than read, so a
// wrong path cannot hang the program or exhaust its memory.
FileBytes ReadFileBytes(const std::string& path, std::size_t maxSize);

} // namespace korvid
