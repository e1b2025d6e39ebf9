// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace korvid::test {

// Takes write permission away from a file or folder for the length of a test. Root ignores
// permission bits, so as root the immutable attribute is set instead, where the file system has one.
class Unwritable {
public:
    explicit Unwritable(const std::string& path) : m_path(path) {
        if (::geteuid() != 0) {
            namespace fs = std::filesystem;
            m_mode = fs::status(path).permissions();
            fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            m_active = true;
            return;
        }
        m_active = SetImmutable(true);
    }
    ~Unwritable() {
        if (!m_active)
            return;
        if (::geteuid() != 0)
            std::filesystem::permissions(m_path, m_mode);
        else
            SetImmutable(false);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    // False when the file system gives root no way to refuse writes; a test then has nothing to check.
    bool active() const { return m_active; }
    // The error a refused write meets: the permission bits' EACCES, or EPERM for root's immutable attribute.
    static int Refusal() { return ::geteuid() == 0 ? EPERM : EACCES; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string m_path;
    std::filesystem::perms m_mode = std::filesystem::perms::none;
    bool m_active = false;
};

} // namespace korvid::test
