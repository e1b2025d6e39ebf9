// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

namespace korvid {

// Why a file could not be read, replaced or moved: the system's error number and its text.
struct FileError {
    int code = 0;
    std::string reason;
};

FileError FileErrorFromErrno(int code);
// A failure thrown while reading, told as a reason the file could not be read: running out of
// memory is ENOMEM, a system error its own code, anything else EIO.
FileError FileErrorFromException(const std::exception_ptr& exception);

} // namespace korvid
