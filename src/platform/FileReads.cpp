// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileReads.h"

#include <cerrno>

#include <unistd.h>

namespace korvid {

ReadBytes ReadFromDescriptor(int fd) {
    return [fd](char* into, std::size_t length) {
        for (;;) {
            const ssize_t got = ::read(fd, into, length);
            if (got >= 0)
                return ReadResult{static_cast<std::size_t>(got), 0};
            if (errno != EINTR)
                return ReadResult{0, errno};
        }
    };
}

ReadResult ReadFully(const ReadBytes& read, char* into, std::size_t length) {
    std::size_t total = 0;
    while (total < length) {
        const ReadResult got = read(into + total, length - total);
        if (got.error != 0)
            return {total, got.error}; // a failing disk or share must not pass for the end of the file
        if (got.bytes == 0)
            break;
        total += got.bytes;
    }
    return {total, 0};
}

} // namespace korvid
