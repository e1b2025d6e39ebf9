// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/ContentHash.h"
#include "platform/FileError.h"

#include <cstdint>
#include <string>
#include <variant>

namespace korvid {

// What tells a report file apart and shows whether it changed: its content's hash, its size and
// when it was last changed.
struct ReportFingerprint {
    ContentHash::Digest digest{};
    std::uint64_t size = 0;
    std::int64_t changedNs = 0; // the modification time, in nanoseconds

    // Size and time as they stand now, for a check that the file did not change meanwhile.
    bool SameStampAs(const ReportFingerprint& other) const {
        return size == other.size && changedNs == other.changedNs;
    }
};

// Reads the regular file at `path` once through (a folder, a FIFO or a device is refused without
// waiting). A read error part way is a failure.
std::variant<ReportFingerprint, FileError> FingerprintOf(const std::string& path);

// Only the size and the modification time, without reading.
std::variant<ReportFingerprint, FileError> StampOf(const std::string& path);

} // namespace korvid
