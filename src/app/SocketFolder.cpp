/*
 * Picks a folder for the local socket that the given user owns and no one else has rights to, and
 * reports the reason when there is none. The runtime folder is tried first and passed over
 * silently if it does not fit; the fallback in the temporary folder is created if needed and then
 * has to pass the same check. The overload without parameters feeds in the environment and the
 * real user id.
 */
#include "SocketFolder.h"

#include "Environment.h"
#include "PathText.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid::app {

namespace {

// A socket path longer than this does not fit the system's address of a local socket.
constexpr std::size_t kMaxSocketFolder = 60;

std::optional<std::string> WhyNotUserOnly(const std::string& folder, unsigned userId) {
    struct stat status {};
    // lstat does not follow a symbolic link, so a link fails the folder test below even when it
    // points to a good folder.
    if (::lstat(folder.c_str(), &status) != 0)
        return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return folder + ": not a folder";
    if (status.st_uid != userId)
        return folder + ": belongs to another user";
    // A single right for group or others is enough to refuse: mode 0700 passes, 0710 does not.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return folder + ": other users may use it";
    return std::nullopt;
}

} // namespace

SocketFolder UserOnlySocketFolder(const std::optional<std::string>& runtimeDir,
                                  const std::optional<std::string>& temporaryDir, unsigned userId) {
    if (IsAbsolutePath(runtimeDir) && runtimeDir->size() <= kMaxSocketFolder && !WhyNotUserOnly(*runtimeDir, userId))
        return {*runtimeDir, {}};

    const std::string base = IsAbsolutePath(temporaryDir) ? *temporaryDir : "/tmp";
    std::string folder = PathInFolder(base, "korvid-" + std::to_string(userId));
    // A long $TMPDIR is given up for /tmp, which keeps the socket's address within the limit.
    if (folder.size() > kMaxSocketFolder)
        folder = "/tmp/korvid-" + std::to_string(userId);
    // A folder left by an earlier start is fine, so EEXIST is not an error. It does not tell who
    // made the folder or with what rights, hence the check that follows.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {std::nullopt, folder + ": " + std::strerror(errno)};
    if (const auto why = WhyNotUserOnly(folder, userId))
        return {std::nullopt, *why};
    return {folder, {}};
}

SocketFolder UserOnlySocketFolder() {
    return UserOnlySocketFolder(EnvironmentValue("XDG_RUNTIME_DIR"), EnvironmentValue("TMPDIR"),
                                static_cast<unsigned>(::getuid()));
}

} // namespace korvid::app
