// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bytes in memory read as a file is, for the reading code's tests and fuzzers: in reads of any
// size, and with a failure after a given number of bytes.

#include "platform/FileReads.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

namespace korvid::test {

enum class ReadFault {
    None,
    Error,       // the read fails with EIO, as on a failing disk
    OutOfMemory, // the read throws std::bad_alloc
};

// Reads `file`, which must outlive the source, at most `step` bytes at a time, each read on from the
// last. From `bytesBefore` bytes into the file on, every read fails as `fault` says.
inline ReadBytes SourceOf(std::string_view file, std::size_t step, ReadFault fault = ReadFault::None,
                          std::size_t bytesBefore = SIZE_MAX) {
    return [file, step, fault, bytesBefore, at = std::size_t{0}](char* into, std::size_t length) mutable {
        if (at >= bytesBefore) {
            if (fault == ReadFault::OutOfMemory)
                throw std::bad_alloc();
            if (fault == ReadFault::Error)
                return ReadResult{0, EIO};
        }
        if (at >= file.size())
            return ReadResult{0, 0};
        const std::size_t got = std::min({length, step, bytesBefore - at, file.size() - at});
        std::copy_n(file.data() + at, got, into);
        at += got;
        return ReadResult{got, 0};
    };
}

} // namespace korvid::test
