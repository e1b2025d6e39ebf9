// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ReportFingerprint.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid {

namespace {

ReportFingerprint StampOfStatus(const struct stat& status) {
    ReportFingerprint stamp;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.changedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

std::variant<ReportFingerprint, FileError> FingerprintOf(const std::string& path) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return *error;
    const int fd = std::get<RegularFile>(opened).descriptor.get();
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return FileErrorFromErrno(errno);
    ReportFingerprint fingerprint = StampOfStatus(status);
    ContentHash hash;
    constexpr std::size_t kBlock = 1 << 16;
    const auto block = std::make_unique<char[]>(kBlock);
    for (;;) {
        const ssize_t got = ::read(fd, block.get(), kBlock);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileErrorFromErrno(errno);
        if (got == 0)
            break;
        hash.Add(std::string_view(block.get(), static_cast<std::size_t>(got)));
    }
    fingerprint.digest = hash.Finish();
    return fingerprint;
}

std::variant<ReportFingerprint, FileError> StampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return FileErrorFromErrno(errno);
    return StampOfStatus(status);
}

} // namespace korvid
