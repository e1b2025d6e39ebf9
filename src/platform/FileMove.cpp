// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileMove.h"

#include "platform/Folder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace korvid {

namespace {

FileError LastError() {
    return FileErrorFromErrno(errno);
}

// Once the file has its new name the move has happened: a flush that fails cannot undo it, and
// reporting the move as failed would send the window after a file that no longer exists.
void FlushFolders(const std::string& from, const std::string& to) {
    const std::string toFolder = FolderOf(to);
    SyncFolder(toFolder);
    if (const std::string fromFolder = FolderOf(from); fromFolder != toFolder)
        SyncFolder(fromFolder);
}

bool FileSystemLacksNoReplace(int code) {
    return code == EINVAL || code == ENOSYS || code == ENOTSUP;
}

} // namespace

namespace detail {

FileMoveResult MoveByLinkThenUnlink(const std::string& from, const std::string& to) {
    // link() never replaces: an existing `to` fails with EEXIST.
    if (link(from.c_str(), to.c_str()) != 0)
        return LastError();
    if (unlink(from.c_str()) != 0) {
        const FileError error = LastError();
        unlink(to.c_str()); // leave the file under its old name only, as before the move
        return error;
    }
    FlushFolders(from, to);
    return std::nullopt;
}

} // namespace detail

FileMoveResult MoveFileNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        FlushFolders(from, to);
        return std::nullopt;
    }
    if (!FileSystemLacksNoReplace(errno))
        return LastError();
    return detail::MoveByLinkThenUnlink(from, to);
}

} // namespace korvid
