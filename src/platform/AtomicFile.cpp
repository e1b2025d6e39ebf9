// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/Folder.h"
#include "platform/RegularFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace korvid {

namespace {

// The part after the last slash, or the whole path without one. Writing and cleaning up both take
// the name from here, so that leftovers are recognised.
std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write lands in: the target of a symbolic link, so that the link itself survives; the
// path itself when it names no link (or nothing yet).
std::variant<std::string, FileError> LandingOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::variant<std::string, FileError>(path) : FileErrorFromErrno(errno);
    if (!S_ISLNK(status.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
        // A link that leads nowhere is not followed: whatever name it might make is not the user's choice.
        if (errno == ENOENT)
            return FileError{ENOENT, "the symbolic link points to no file"};
        return FileErrorFromErrno(errno);
    }
    std::string target = real;
    std::free(real);
    return target;
}

// Only a regular file is replaced: a rename over anything else (a device, a FIFO, a socket) would
// take that away in its place.
std::optional<FileError> RefusedInPlace(const struct stat& status, const std::string& path, const std::string& target) {
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return FileErrorFromErrno(EISDIR);
    if (target != path)
        return FileError{EINVAL, "the symbolic link points to " + target + ", which is not a regular file"};
    return FileError{EINVAL, "not a regular file"};
}

// The folder a replacement works in. A folder the user may write but not list still takes the new
// file; it is then only not flushed.
FileDescriptor OpenFolder(const std::string& folder) {
    FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0 && errno == EACCES)
        opened = FileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return opened;
}

// Gives the temporary file its name, checking once more, as late as it can, what stands there: a
// name that was free is never replaced, and an existing one only while it is a regular file.
std::optional<FileError> PutInPlace(int folder, const std::string& temporary, const std::string& name,
                                    const std::string& path, const std::string& target) {
    struct stat now {};
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
        if (auto refused = RefusedInPlace(now, path, target))
            return refused;
        if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
            return FileErrorFromErrno(errno);
        return std::nullopt;
    }
    if (errno != ENOENT)
        return FileErrorFromErrno(errno);
    if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
        return std::nullopt;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return FileErrorFromErrno(errno);
    // A file system that cannot refuse to replace in a rename: a hard link never replaces.
    if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0)
        return FileErrorFromErrno(errno);
    ::unlinkat(folder, temporary.c_str(), 0);
    return std::nullopt;
}

// Shared by the making and the recognising of temporary names. The array ends in a null character,
// hence the `sizeof kLetters - 1` where it is used.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kSuffixLength = 8;

// The counter tells apart calls within one clock tick, the process number those of different
// processes. A clash is still possible and is left to O_EXCL in the caller.
std::string RandomSuffix() {
    static std::atomic<unsigned> counter{0};
    std::minstd_rand random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            (static_cast<unsigned>(::getpid()) << 16) ^ counter.fetch_add(1));
    std::string suffix(kSuffixLength, 'x');
    for (char& c : suffix)
        c = kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

// One write may take only part of the bytes, so the rest is tried again, as is a call interrupted
// by a signal. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<FileError> ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const std::variant<std::string, FileError> landing = LandingOf(path);
    if (const auto* error = std::get_if<FileError>(&landing))
        return *error;
    const std::string& target = std::get<std::string>(landing);
    const std::string name = NameOf(target);
    if (name.empty())
        return FileErrorFromErrno(EISDIR);

    // Every step below works in the folder as opened here, so a folder renamed or swapped for a link
    // meanwhile cannot send some of the steps elsewhere.
    const FileDescriptor folder = OpenFolder(FolderOf(target));
    if (folder.get() < 0)
        return FileErrorFromErrno(errno);

    struct stat old {};
    const bool exists = ::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return FileErrorFromErrno(errno);
    if (exists) {
        if (auto refused = RefusedInPlace(old, path, target))
            return refused;
        // A rename would replace even a read-only file; refuse it as an in-place write would.
        if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
            return FileErrorFromErrno(errno);
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = "." + name + "." + RandomSuffix();
        fd = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return FileErrorFromErrno(errno);
    }
    if (fd < 0)
        return FileErrorFromErrno(EEXIST);

    auto fail = [&](const FileError& error) {
        if (fd >= 0)
            ::close(fd);
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return error;
    };

    if (!WriteAll(fd, bytes))
        return fail(FileErrorFromErrno(errno));
    if (exists) {
        // Only a privileged process may give the file back to another owner; others keep their own.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(FileErrorFromErrno(errno));
    }
    if (::fsync(fd) != 0)
        return fail(FileErrorFromErrno(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(FileErrorFromErrno(errno));
    if (auto failure = PutInPlace(folder.get(), temporary, name, path, target))
        return fail(*failure);
    // Makes the rename itself durable; some file systems refuse this, and the name is in place anyway.
    ::fsync(folder.get());
    return std::nullopt;
}

// The length is compared first, which keeps the later positions in range. For "a.txt" it must be 5
// + 2 + 8 = 15, as in ".a.txt.Ab3dE9xQ".
bool IsTemporaryFileNameOf(std::string_view entryName, std::string_view fileName) {
    if (fileName.empty() || entryName.size() != fileName.size() + 2 + kSuffixLength || entryName.front() != '.' ||
        entryName.substr(1, fileName.size()) != fileName || entryName[1 + fileName.size()] != '.')
        return false;
    const std::string_view suffix = entryName.substr(2 + fileName.size());
    return suffix.find_first_not_of(std::string_view(kLetters, sizeof kLetters - 1)) == std::string_view::npos;
}

int RemoveLeftoverTemporaryFiles(const std::string& path) {
    const std::variant<std::string, FileError> landing = LandingOf(path);
    const std::string target = std::holds_alternative<std::string>(landing) ? std::get<std::string>(landing) : path;
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return 0;
    int removed = 0;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryFileNameOf(entry->d_name, name))
            continue;
        struct stat status {};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            continue;
        if (::unlinkat(folderFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(entries);
    return removed;
}

} // namespace korvid
