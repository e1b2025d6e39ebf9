// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/Folder.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid {

namespace {

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write lands in: the target of a symbolic link, so that the link itself survives.
std::string ResolvedTarget(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target = real;
    std::free(real);
    return target;
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix() {
    static std::atomic<unsigned> counter{0};
    std::minstd_rand random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            (static_cast<unsigned>(::getpid()) << 16) ^ counter.fetch_add(1));
    std::string suffix(kSuffixLength, 'x');
    for (char& c : suffix)
        c = kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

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
    const std::string target = ResolvedTarget(path);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return FileErrorFromErrno(errno);
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return FileErrorFromErrno(EISDIR);
        // A rename would replace even a read-only file; refuse it as an in-place write would.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return FileErrorFromErrno(errno);
    }

    const std::string folder = FolderOf(target);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + NameOf(target) + "." + RandomSuffix();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return FileErrorFromErrno(errno);
    }
    if (fd < 0)
        return FileErrorFromErrno(EEXIST);

    auto fail = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return FileErrorFromErrno(code);
    };

    if (!WriteAll(fd, bytes))
        return fail(errno);
    if (exists) {
        // Only a privileged process may give the file back to another owner; others keep their own.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    // Makes the rename itself durable.
    SyncFolder(folder);
    return std::nullopt;
}

bool IsTemporaryFileNameOf(std::string_view entryName, std::string_view fileName) {
    if (fileName.empty() || entryName.size() != fileName.size() + 2 + kSuffixLength || entryName.front() != '.' ||
        entryName.substr(1, fileName.size()) != fileName || entryName[1 + fileName.size()] != '.')
        return false;
    const std::string_view suffix = entryName.substr(2 + fileName.size());
    return suffix.find_first_not_of(std::string_view(kLetters, sizeof kLetters - 1)) == std::string_view::npos;
}

int RemoveLeftoverTemporaryFiles(const std::string& path) {
    const std::string target = ResolvedTarget(path);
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
