// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvid {

// Why a file could not be read, replaced or moved: the system's error number and its text.
struct FileError {
    int code = 0;
    std::string reason;
};

FileError FileErrorFromErrno(int code);

} // namespace korvid
