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

// Reads `file`, which must outlive the source, at any offset and from any thread, at most `step`
// bytes at a time. From `bytesBefore` bytes into the file on, every read fails as `fault` says.
inline ReadBytesAt SourceAt(std::string_view file, std::size_t step, ReadFault fault = ReadFault::None,
                            std::size_t bytesBefore = SIZE_MAX) {
    return [file, step, fault, bytesBefore](std::uint64_t offset, char* into, std::size_t length) {
        if (offset >= bytesBefore) {
            if (fault == ReadFault::OutOfMemory)
                throw std::bad_alloc();
            if (fault == ReadFault::Error)
                return ReadResult{0, EIO};
        }
        if (offset >= file.size())
            return ReadResult{0, 0};
        const auto at = static_cast<std::size_t>(offset);
        const std::size_t got = std::min({length, step, bytesBefore - at, file.size() - at});
        std::copy_n(file.data() + at, got, into);
        return ReadResult{got, 0};
    };
}

// Reads `file`, which must outlive the source, at most `step` bytes at a time, each read on from the
// last.
inline ReadBytes SourceOf(std::string_view file, std::size_t step, ReadFault fault = ReadFault::None,
                          std::size_t bytesBefore = SIZE_MAX) {
    return [source = SourceAt(file, step, fault, bytesBefore), at = std::uint64_t{0}](char* into,
                                                                                      std::size_t length) mutable {
        const ReadResult got = source(at, into, length);
        at += got.bytes;
        return got;
    };
}

} // namespace korvid::test
