#include "FileMove.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korvid {

namespace {

FileMoveError LastError() {
    const int code = errno;
    return {code, std::strerror(code)};
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void FlushFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

// Once the file has its new name the move has happened: a flush that fails cannot undo it, and
// reporting the move as failed would send the window after a file that no longer exists.
void FlushFolders(const std::string& from, const std::string& to) {
    const std::string toFolder = FolderOf(to);
    FlushFolder(toFolder);
    if (const std::string fromFolder = FolderOf(from); fromFolder != toFolder)
        FlushFolder(fromFolder);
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
        const FileMoveError error = LastError();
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
