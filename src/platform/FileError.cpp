// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileError.h"

#include <system_error>

namespace korvid {

// The generic category is the one whose codes are errno values.
FileError FileErrorFromErrno(int code) {
    return FileError{code, std::error_code(code, std::generic_category()).message()};
}

} // namespace korvid
