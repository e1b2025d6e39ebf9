// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileBytes.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace korvid {

namespace {

// Reads a file in chunks into one string, with the size limit checked both before and during the
// read. Every error leaves through Failure, which starts from a fresh result, so bytes already
// read are dropped and never returned beside an error.
FileBytes Failure(FileError error) {
    FileBytes result;
    result.error = std::move(error);
    return result;
}

} // namespace

FileBytes ReadFileBytes(const std::string& path, std::size_t maxSize) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return Failure(std::move(*error));
    const RegularFile& regular = std::get<RegularFile>(opened);
    const FileDescriptor& file = regular.descriptor;

    FileBytes result;
    // Checked before the reserve, so an oversized file costs no memory.
    if (regular.size > maxSize)
        return Failure(FileErrorFromErrno(EFBIG));
    result.bytes.reserve(static_cast<std::size_t>(regular.size));

    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failure(FileErrorFromErrno(errno));
        }
        // A file that shrank since it was measured also ends here, and its shorter content counts
        // as a success.
        if (got == 0)
            break;
        // The file may have grown since it was measured.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxSize)
            return Failure(FileErrorFromErrno(EFBIG));
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return result;
}

} // namespace korvid
