// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvid::app {

// The lock file that decides which start of Korvid owns a settings file: "." + the file's name +
// ".lock", in the file's folder. It belongs to the folder the file is in, so every start on that
// file meets at it, whatever its environment says about runtime or temporary folders.
std::string InstanceLockPath(const std::string& settingsPath);

// A lock file held with flock() while this object lives. The system lets the lock go whenever the
// process ends, killed or not, so a window that crashed never keeps a later start out. The file is
// never removed: a start that had opened the old file and one that made a new file would otherwise
// both hold "the" lock.
class InstanceLock {
public:
    enum class State {
        Held,          // this process holds the lock
        HeldElsewhere, // another process holds it
        Unavailable,   // no lock can be had there; `reason` says why
    };

    // Opens the lock file, making it for this user alone when missing, and tries once to take it.
    // A link, anything but a regular file, or a file of another user in its place is refused.
    InstanceLock(std::string path, unsigned userId);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }
    const std::string& reason() const { return m_reason; }
    const std::string& path() const { return m_path; }

    // After HeldElsewhere: tries once more, since the holder may have ended meanwhile.
    State TryAgain();

    // While held: replaces the file's text, which later starts read. The reason when that fails.
    std::optional<std::string> Write(std::string_view text);

    // The first `limit` bytes of the file's text at most; empty when it cannot be read.
    std::string Read(std::size_t limit) const;

private:
    void Refuse(std::string reason);

    std::string m_path;
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_reason;
};

} // namespace korvid::app
