// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/LockRecord.h"

namespace korvid::app {

namespace {

LockRecord Bad(std::string reason) {
    LockRecord record;
    record.state = LockRecord::State::Bad;
    record.reason = std::move(reason);
    return record;
}

} // namespace

std::string LockRecordText(const std::optional<std::string>& socketPath) {
    return socketPath.value_or(std::string()) + "\n";
}

LockRecord ReadLockRecord(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        if (text.size() >= kMaxLockRecordSize)
            return Bad("no line end within " + std::to_string(kMaxLockRecordSize) + " bytes");
        if (!text.empty() && text.front() != '/')
            return Bad("not an absolute path");
        return {};
    }
    if (end + 1 != text.size())
        return Bad("text after the first line");
    const std::string_view path = text.substr(0, end);
    LockRecord record;
    if (path.empty()) {
        record.state = LockRecord::State::NoSocket;
        return record;
    }
    if (path.front() != '/')
        return Bad("not an absolute path");
    if (path.find('\0') != std::string_view::npos)
        return Bad("a zero byte in the path");
    if (path.size() > kMaxSocketPath)
        return Bad("a path too long for a socket");
    record.state = LockRecord::State::Socket;
    record.socketPath = std::string(path);
    return record;
}

} // namespace korvid::app
