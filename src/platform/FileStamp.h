// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvid {

// A file's size and modification time: what shows that it changed between two moments.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t changedNs = 0; // the modification time, in nanoseconds

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the open file `fd`; empty when the system cannot tell it.
std::optional<FileStamp> StampOfDescriptor(int fd);
// The stamp of the file at `path`, a link followed, without opening it; empty as above.
std::optional<FileStamp> StampOfPath(const std::string& path);

// The code of FileChangedWhileRead(): no system error number is negative.
inline constexpr int kFileChangedWhileRead = -1;
// What a read gives whose file changed while it was read: what it read is no one version of it.
FileError FileChangedWhileRead();

} // namespace korvid
