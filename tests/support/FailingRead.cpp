// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into a program under test, this makes reading one file fail part way, as a
// failing USB stick or network share does: read() of the file whose name is KORVID_FAIL_READ_NAME
// gives its first KORVID_FAIL_READ_AFTER bytes (a read that would cross that mark stops at it), and
// every read after them fails with EIO. With KORVID_FAIL_READ_AS=change the file is instead cut to those bytes at that mark, as
// another program rewriting the report would: the reads after it find its new end. Reads of any
// other file pass through untouched.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using ReadFunction = ssize_t (*)(int, void*, std::size_t);

ReadFunction NextRead() {
    static const auto next = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    return next;
}

std::uint64_t g_given = 0; // bytes of the failing file read so far

bool IsTheFailingFile(int fd, char (&path)[4096]) {
    const char* name = std::getenv("KORVID_FAIL_READ_NAME");
    if (name == nullptr || *name == '\0')
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    const std::size_t nameLength = std::strlen(name);
    const auto pathLength = static_cast<std::size_t>(length);
    return pathLength > nameLength && path[pathLength - nameLength - 1] == '/' &&
           std::strcmp(path + pathLength - nameLength, name) == 0;
}

bool ChangesInsteadOfFailing() {
    const char* as = std::getenv("KORVID_FAIL_READ_AS");
    return as != nullptr && std::strcmp(as, "change") == 0;
}

std::uint64_t BytesBeforeTheFailure() {
    const char* after = std::getenv("KORVID_FAIL_READ_AFTER");
    return after ? std::strtoull(after, nullptr, 10) : 0;
}

} // namespace

extern "C" ssize_t read(int fd, void* buffer, std::size_t count) {
    char path[4096];
    if (!IsTheFailingFile(fd, path))
        return NextRead()(fd, buffer, count);
    const std::uint64_t limit = BytesBeforeTheFailure();
    const std::uint64_t given = g_given;
    if (given >= limit && ChangesInsteadOfFailing()) {
        static bool changed = false;
        if (!changed && ::truncate(path, static_cast<off_t>(limit)) == 0)
            changed = true;
        return NextRead()(fd, buffer, count);
    }
    if (given >= limit) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = NextRead()(fd, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(count, limit - given)));
    if (got > 0)
        g_given += static_cast<std::uint64_t>(got);
    return got;
}

// What read() becomes where the compiler knows the buffer's size and checks it.
extern "C" ssize_t __read_chk(int fd, void* buffer, std::size_t count, std::size_t /*bufferSize*/) {
    return read(fd, buffer, count);
}
