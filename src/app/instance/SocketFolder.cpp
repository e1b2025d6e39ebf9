// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/SocketFolder.h"

#include "app/instance/HandOver.h"
#include "platform/Environment.h"
#include "platform/PathText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvid::app {

namespace {

// A socket path longer than this does not fit the system's address of a local socket.
constexpr std::size_t kMaxSocketFolder = 60;

// Why the entry at `path`, itself and not what a link there names, is not a `kindName` (of file type
// `kind`) of this user's; its status in `status`.
std::optional<std::string> WhyNotOwnEntry(const std::string& path, mode_t kind, const char* kindName, unsigned userId,
                                          struct stat& status) {
    if (::lstat(path.c_str(), &status) != 0)
        return path + ": " + std::strerror(errno);
    if ((status.st_mode & S_IFMT) != kind)
        return path + ": not a " + kindName;
    if (status.st_uid != userId)
        return path + ": belongs to another user";
    return std::nullopt;
}

// The name of the folders UserOnlySocketFolder makes, before mkdtemp's six letters.
std::string MadeFolderPrefix(unsigned userId) {
    return "korvid-" + std::to_string(userId) + "-";
}

bool IsMadeFolderName(std::string_view name, unsigned userId) {
    const std::string prefix = MadeFolderPrefix(userId);
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The path as the system resolves it, or none when it cannot.
std::optional<std::string> RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return std::nullopt;
    return std::string(resolved);
}

} // namespace

std::optional<std::string> WhyNotUserOnlyFolder(const std::string& folder, unsigned userId) {
    struct stat status {};
    if (auto why = WhyNotOwnEntry(folder, S_IFDIR, "folder", userId, status))
        return why;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return folder + ": other users may use it";
    return std::nullopt;
}

SocketFolder UserOnlySocketFolder(const std::optional<std::string>& runtimeDir,
                                  const std::optional<std::string>& temporaryDir, unsigned userId) {
    if (IsAbsolutePath(runtimeDir) && runtimeDir->size() <= kMaxSocketFolder &&
        !WhyNotUserOnlyFolder(*runtimeDir, userId))
        return {*runtimeDir, {}, false};

    std::vector<std::string> bases;
    if (IsAbsolutePath(temporaryDir))
        bases.push_back(*temporaryDir);
    bases.push_back("/tmp");
    std::string reason;
    for (const std::string& base : bases) {
        std::string folder = PathInFolder(base, MadeFolderPrefix(userId) + "XXXXXX");
        if (folder.size() > kMaxSocketFolder)
            continue;
        if (!::mkdtemp(folder.data())) {
            reason = folder + ": " + std::strerror(errno);
            continue;
        }
        // mkdtemp made it for this user alone; a folder that is not so anyway is not used.
        if (auto why = WhyNotUserOnlyFolder(folder, userId)) {
            ::rmdir(folder.c_str());
            reason = *why;
            continue;
        }
        return {folder, {}, true};
    }
    return {std::nullopt, reason, false};
}

SocketFolder UserOnlySocketFolder() {
    return UserOnlySocketFolder(EnvironmentValue("XDG_RUNTIME_DIR"), EnvironmentValue("TMPDIR"),
                                static_cast<unsigned>(::getuid()));
}

std::string InstanceSocketPath(const std::string& folder, unsigned userId, std::string_view settingsPath) {
    const std::string resolved = RealPath(folder).value_or(folder);
    return (resolved == "/" ? std::string() : resolved) + "/" + InstanceSocketName(userId, settingsPath);
}

void RemoveLeftoverSocketFolder(const std::string& socketPath, unsigned userId) {
    const std::size_t slash = socketPath.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return;
    const std::string folder = socketPath.substr(0, slash);
    if (!IsMadeFolderName(std::string_view(folder).substr(folder.rfind('/') + 1), userId) ||
        RealPath(folder) != folder || WhyNotUserOnlyFolder(folder, userId))
        return;
    struct stat status {};
    if (!WhyNotOwnEntry(socketPath, S_IFSOCK, "socket", userId, status))
        ::unlink(socketPath.c_str());
    // Refused while anything else is in it.
    ::rmdir(folder.c_str());
}

std::optional<std::string> WhyNotOwnSocket(const std::string& socketPath, unsigned userId) {
    const std::size_t slash = socketPath.rfind('/');
    if (slash == std::string::npos || slash + 1 == socketPath.size())
        return socketPath + ": not a path of a socket";
    const std::string folder = slash == 0 ? "/" : socketPath.substr(0, slash);
    // Every step of the way a real folder: a link on it could be turned elsewhere after this check.
    if (RealPath(folder) != folder)
        return folder + ": not the folder's own path";
    if (auto why = WhyNotUserOnlyFolder(folder, userId))
        return why;
    struct stat status {};
    return WhyNotOwnEntry(socketPath, S_IFSOCK, "socket", userId, status);
}

} // namespace korvid::app
