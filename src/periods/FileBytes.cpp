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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Failure(errno);

    FileBytes result;
    struct stat status {};
    if (::fstat(fd, &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            ::close(fd);
            return Failure(EISDIR);
        }
        if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxSize) {
            ::close(fd);
            return Failure(EFBIG);
        }
        if (S_ISREG(status.st_mode))
            result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    }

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
