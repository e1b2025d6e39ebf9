#include "SocketFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid::app {

namespace {

// A socket path longer than this does not fit the system's address of a local socket.
constexpr std::size_t kMaxSocketFolder = 60;

std::optional<std::string> WhyNotUserOnly(const std::string& folder, unsigned userId) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
        return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return folder + ": not a folder";
    if (status.st_uid != userId)
        return folder + ": belongs to another user";
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return folder + ": other users may use it";
    return std::nullopt;
}

bool IsAbsolute(const std::optional<std::string>& path) {
    return path && !path->empty() && path->front() == '/';
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

SocketFolder UserOnlySocketFolder(const std::optional<std::string>& runtimeDir,
                                  const std::optional<std::string>& temporaryDir, unsigned userId) {
    if (IsAbsolute(runtimeDir) && runtimeDir->size() <= kMaxSocketFolder && !WhyNotUserOnly(*runtimeDir, userId))
        return {*runtimeDir, {}};

    std::string base = IsAbsolute(temporaryDir) ? *temporaryDir : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::string folder = (base == "/" ? "" : base) + "/korvid-" + std::to_string(userId);
    if (folder.size() > kMaxSocketFolder)
        folder = "/tmp/korvid-" + std::to_string(userId);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {std::nullopt, folder + ": " + std::strerror(errno)};
    if (const auto why = WhyNotUserOnly(folder, userId))
        return {std::nullopt, *why};
    return {folder, {}};
}

SocketFolder UserOnlySocketFolder() {
    return UserOnlySocketFolder(Environment("XDG_RUNTIME_DIR"), Environment("TMPDIR"),
                                static_cast<unsigned>(::getuid()));
}

} // namespace korvid::app
