// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/ContentHash.h"
#include "platform/FileError.h"
#include "platform/FileStamp.h"

#include <string>
#include <variant>

namespace korvid {

// What tells a report file apart and shows whether it changed: its content's hash, and its size and
// when it was last changed.
struct ReportFingerprint {
    ContentHash::Digest digest{};
    FileStamp stamp;
};

// Reads the regular file at `path` once through (a folder, a FIFO or a device is refused without
// waiting). A read error part way is a failure.
std::variant<ReportFingerprint, FileError> FingerprintOf(const std::string& path);

} // namespace korvid
