// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvid::app {

// What a second start of the window tells the running one over their local socket: open this
// report (as if it had been dropped on the window), or only come to the front.
//
// On the socket: the four bytes "KVH1", the path's length as four bytes, most significant first,
// then the path's bytes; a length of 0 asks only to come to the front. The bytes come from another
// process, so the reader bounds them and takes nothing it would not have taken from a drop.
struct HandOver {
    std::optional<std::string> reportPath; // absolute; none: only come to the front
};

// Longer paths than the system's own limit cannot name a file.
constexpr std::size_t kMaxHandOverPath = 4095;
constexpr std::size_t kHandOverHeaderSize = 8;
constexpr std::size_t kMaxHandOverSize = kHandOverHeaderSize + kMaxHandOverPath;

// The bytes for `handOver`, or none when its path is not one the reader would take.
std::optional<std::string> EncodeHandOver(const HandOver& handOver);

struct HandOverRead {
    enum class State { NeedMore, Done, Bad };
    State state = State::NeedMore;
    HandOver handOver;    // when Done
    std::size_t used = 0; // bytes of the message, when Done
    std::string reason;   // when Bad
};

// Reads the bytes received so far. NeedMore while a valid message may still follow; Bad as soon as
// they cannot begin one: a wrong tag, a length over the bound, a path that is not absolute or holds a
// zero byte. Bytes after a whole message are left alone.
HandOverRead ReadHandOver(std::string_view received);

// The path a second start hands over: `path` made absolute against the folder it was started in,
// since the running window's current folder is another one. Text as given otherwise.
std::string AbsoluteReportPath(const std::string& path, const std::string& currentFolder);

// The message a later start sends for `reportPath` (none: only come to the front), the path made
// absolute against `currentFolder` (none: the folder the start was made in no longer exists). Only
// sending can need it, so a start that owns the window never asks.
struct HandOverMessage {
    enum class Problem {
        None,
        StartFolderGone, // a relative path, and nothing left to make it absolute against
        PathTooLong,     // longer than kMaxHandOverPath once absolute (or, never from a command
                         // line, empty or holding a zero byte)
    };
    std::optional<std::string> bytes; // when Problem::None
    Problem problem = Problem::None;
};
HandOverMessage PrepareHandOver(const std::optional<std::string>& reportPath,
                                const std::optional<std::string>& currentFolder);

// The local socket's name: one per user and settings file, so that a portable copy with its own
// Korvid.ini runs beside the installed one, while two starts on one file meet. Letters, digits and
// '-' only.
std::string InstanceSocketName(unsigned userId, std::string_view settingsPath);

} // namespace korvid::app
