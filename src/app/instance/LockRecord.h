// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvid::app {

// What the window that holds a settings file's lock writes in the lock file for later starts: the
// full path of the local socket it takes reports on, then "\n"; or only "\n" when it has none.
std::string LockRecordText(const std::optional<std::string>& socketPath);

// The longest path a local socket's address holds (108 bytes with the closing zero).
constexpr std::size_t kMaxSocketPath = 107;
// A record is read up to this many bytes; a longer text is none this program wrote.
constexpr std::size_t kMaxLockRecordSize = kMaxSocketPath + 1;

struct LockRecord {
    enum class State {
        Unfinished, // the holder may still be writing it
        NoSocket,   // the window takes no reports from later starts
        Socket,     // the window listens at `socketPath`
        Bad,        // no record this program writes; `reason` says why
    };
    State state = State::Unfinished;
    std::string socketPath;
    std::string reason;
};

// Reads a lock file's text. Any program of the user may have written it, so only what the window
// writes is taken: one line, of an absolute path without a zero byte that fits a socket's address.
// Unfinished while the line has no end yet and may still get one within the bound.
LockRecord ReadLockRecord(std::string_view text);

} // namespace korvid::app
