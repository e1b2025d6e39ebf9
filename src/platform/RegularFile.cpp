// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid {

// Opens a path and then checks its type through the descriptor, whose owner closes it on each
// refusal or passes it on with the size.
FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Moving onto itself must not close the descriptor being kept.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

std::variant<RegularFile, FileError> OpenRegularFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return FileErrorFromErrno(errno);
    struct stat status {};
    // Asks about the file already open, so a path replaced meanwhile cannot change the answer.
    if (::fstat(file.get(), &status) != 0)
        return FileErrorFromErrno(errno);
    if (S_ISDIR(status.st_mode))
        return FileErrorFromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        return FileError{EINVAL, "not a regular file"};
    return RegularFile{std::move(file), static_cast<std::uint64_t>(status.st_size)};
}

} // namespace korvid
