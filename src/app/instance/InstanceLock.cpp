// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid::app {

std::string InstanceLockPath(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return settingsPath.substr(0, nameStart) + "." + settingsPath.substr(nameStart) + ".lock";
}

InstanceLock::InstanceLock(std::string path, unsigned userId) : m_path(std::move(path)) {
    // O_CLOEXEC: a browser the window starts must not inherit the lock and hold it after the window
    // ends. O_NOFOLLOW: a link in the file's place must not make this create or change a file
    // elsewhere. O_NONBLOCK: a pipe or device put there must not hang the start.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (m_fd < 0) {
        Refuse(m_path + ": " + std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Refuse(m_path + ": not a regular file");
        return;
    }
    if (status.st_uid != userId) {
        Refuse(m_path + ": belongs to another user");
        return;
    }
    m_state = State::HeldElsewhere;
    TryAgain();
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void InstanceLock::Refuse(std::string reason) {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_state = State::Unavailable;
    m_reason = std::move(reason);
}

InstanceLock::State InstanceLock::TryAgain() {
    if (m_state != State::HeldElsewhere)
        return m_state;
    int result = 0;
    do
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        m_state = State::Held;
    else if (errno != EWOULDBLOCK)
        Refuse(m_path + ": " + std::strerror(errno));
    return m_state;
}

std::optional<std::string> InstanceLock::Write(std::string_view text) {
    if (m_state != State::Held)
        return m_path + ": not held";
    // Emptied first: a reader then sees the old text, nothing, or a beginning of the new text, and a
    // beginning is told from the whole by its missing line end.
    if (::ftruncate(m_fd, 0) != 0)
        return m_path + ": " + std::strerror(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::pwrite(m_fd, text.data() + written, text.size() - written, static_cast<off_t>(written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return m_path + ": " + std::strerror(count < 0 ? errno : EIO);
        written += static_cast<std::size_t>(count);
    }
    return std::nullopt;
}

std::string InstanceLock::Read(std::size_t limit) const {
    if (m_fd < 0)
        return {};
    std::string text(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t count = ::pread(m_fd, text.data() + got, limit - got, static_cast<off_t>(got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {};
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    text.resize(got);
    return text;
}

} // namespace korvid::app
