// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileStamp.h"

#include <sys/stat.h>

namespace korvid {

namespace {

// Reduces a stat result to size and modification time, so stamps taken through a descriptor and
// through a path compare equal for an unchanged file.
FileStamp StampOfStatus(const struct stat& status) {
    // Seconds are widened to 64 bits before the multiplication: 5 s and 7 ns give 5000000007.
    return FileStamp{static_cast<std::uint64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileStamp> StampOfDescriptor(int fd) {
    struct stat status {};
    // Follows the open file even after a rename, while StampOfPath sees whatever file the name
    // leads to now.
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return StampOfStatus(status);
}

std::optional<FileStamp> StampOfPath(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return StampOfStatus(status);
}

FileError FileChangedWhileRead() {
    return FileError{kFileChangedWhileRead, "the file changed while it was read"};
}

} // namespace korvid
