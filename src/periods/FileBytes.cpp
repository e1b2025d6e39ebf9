/*
 * Loads a regular file into a string under a size cap, and turns errno codes into FileError
 * values. ReadFileBytes opens the path, checks type and size on the open descriptor, then appends
 * chunks until end of file. Once the open succeeds, each return closes the descriptor first, and
 * failures return a fresh result, so a partly read file never reaches the caller.
 */
#include "FileBytes.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace korvid {

FileError FileErrorFromErrno(int code) {
    return FileError{code, std::error_code(code, std::generic_category()).message()};
}

namespace {

FileBytes Failure(int code) {
    FileBytes result;
    result.error = FileErrorFromErrno(code);
    return result;
}

} // namespace

FileBytes ReadFileBytes(const std::string& path, std::size_t maxSize) {
    // Non-blocking, so that a FIFO in the file's place cannot hold the program up; only regular
    // files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Failure(errno);

    FileBytes result;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, because close may overwrite errno.
        const int code = errno;
        ::close(fd);
        return Failure(code);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return Failure(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) {
        ::close(fd);
        return Failure(EFBIG);
    }
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));

    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            return Failure(code);
        }
        if (got == 0)
            break;
        // Checked again while reading: the file can grow after fstat, and some regular files, such
        // as those in /proc, report size 0.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxSize) {
            ::close(fd);
            return Failure(EFBIG);
        }
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

} // namespace korvid
