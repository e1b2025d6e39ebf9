// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ReportFingerprint.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace korvid {

// Opens the file once and takes both its stamp and its content hash through that one descriptor,
// so both describe the same file even if the path is replaced meanwhile.
std::variant<ReportFingerprint, FileError> FingerprintOf(const std::string& path) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return *error;
    const int fd = std::get<RegularFile>(opened).descriptor.get();
    // Taken before the first read, so a write during the reading is not hidden behind a newer
    // stamp.
    const std::optional<FileStamp> stamp = StampOfDescriptor(fd);
    if (!stamp)
        return FileErrorFromErrno(errno);
    ReportFingerprint fingerprint;
    fingerprint.stamp = *stamp;
    ContentHash hash;
    constexpr std::size_t kBlock = 1 << 16;
    const auto block = std::make_unique<char[]>(kBlock);
    for (;;) {
        const ssize_t got = ::read(fd, block.get(), kBlock);
        // A signal interrupted the read before any byte came, so it is tried again.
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

} // namespace korvid
