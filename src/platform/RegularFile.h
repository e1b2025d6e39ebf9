// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <string>
#include <variant>

namespace korvid {

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

struct RegularFile {
    FileDescriptor descriptor;
    std::uint64_t size = 0; // when it was opened
};

// Opens a regular file for reading. Anything else in its place (a folder, a FIFO, a device) is
// refused without waiting: the open does not block, so a FIFO without a writer cannot hold the
// program up.
std::variant<RegularFile, FileError> OpenRegularFile(const std::string& path);

} // namespace korvid
