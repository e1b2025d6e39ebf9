#pragma once

#include "FileError.h"

#include <cstddef>
#include <optional>
#include <string>

namespace korvid {

struct FileBytes {
    std::string bytes;
    std::optional<FileError> error; // set when the bytes could not be read; bytes is then empty
};

// Reads a whole file. A file longer than `maxSize` bytes is refused (EFBIG) rather than read, so a
// wrong path such as a device or a huge file cannot exhaust memory.
FileBytes ReadFileBytes(const std::string& path, std::size_t maxSize);

} // namespace korvid
