// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid {

// Splits paths, flushes folder entries and makes missing folders, climbing through FolderOf to the
// nearest existing ancestor and creating each level on the way back.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<FileError> MakeUserOnlyFolders(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) ? std::nullopt : std::optional(FileErrorFromErrno(ENOTDIR));
    // Only a missing folder is worth creating; a denied search or a file in mid-path is reported
    // as it is.
    if (errno != ENOENT)
        return FileErrorFromErrno(errno);
    const std::string parent = FolderOf(folder);
    // "/" and "." are their own parents, which bounds the recursion: "a/b" leads to "a", then ".".
    if (parent != folder) {
        if (auto failure = MakeUserOnlyFolders(parent))
            return failure;
    }
    // Another process may make it meanwhile; that is as good.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return FileErrorFromErrno(errno);
    return std::nullopt;
}

} // namespace korvid
