// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace korvid {

// What one read gave: a number of bytes (0 at the end of the file), or the system's error number.
struct ReadResult {
    std::size_t bytes = 0;
    int error = 0;
};

// Reads at most `length` bytes into `into`, from where the last read ended. A source may give fewer
// bytes than asked without being at its end.
using ReadBytes = std::function<ReadResult(char* into, std::size_t length)>;

// Reads from the open file descriptor `fd`; a read interrupted by a signal is tried again.
ReadBytes ReadFromDescriptor(int fd);

// Reads `length` bytes, fewer only at the end of the file or when a read fails;
// then the error comes with the bytes read before it.
ReadResult ReadFully(const ReadBytes& read, char* into, std::size_t length);

} // namespace korvid
