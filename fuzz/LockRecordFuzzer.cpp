// SPDX-License-Identifier: GPL-3.0-or-later
// What the lock file of a settings file may hold: any program of the user can write it, and a later
// start of the window reads it to find the window's socket. Only a text the window itself would write
// is taken, and the path taken is exactly what that text names.
#include "app/instance/LockRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvid::app::LockRecord;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LockRecord record = korvid::app::ReadLockRecord(text);
    switch (record.state) {
    case LockRecord::State::Unfinished:
        if (text.find('\n') != std::string_view::npos || text.size() >= korvid::app::kMaxLockRecordSize)
            std::abort();
        break;
    case LockRecord::State::NoSocket:
        if (text != "\n")
            std::abort();
        break;
    case LockRecord::State::Socket: {
        const std::string& path = record.socketPath;
        if (path.empty() || path.front() != '/' || path.size() > korvid::app::kMaxSocketPath ||
            path.find('\0') != std::string::npos || path.find('\n') != std::string::npos ||
            korvid::app::LockRecordText(path) != text)
            std::abort();
        break;
    }
    case LockRecord::State::Bad:
        if (record.reason.empty())
            std::abort();
        break;
    }
    return 0;
}
