// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReadAhead.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace korvid {

// Reads at most `length` bytes from `offset` of a file into `into`: a number of bytes (0 at the end
// of the file), or the system's error number. A source may give fewer bytes than asked without being
// at its end. Reads at different offsets may run on different threads at once.
using ReadBytesAt = std::function<ReadResult(std::uint64_t offset, char* into, std::size_t length)>;

// Reads from the open file descriptor `fd` without moving its offset; a read interrupted by a signal
// is tried again.
ReadBytesAt ReadFromDescriptorAt(int fd);

// Reads `length` bytes from `offset`, fewer only at the end of the file or when a read fails.
ReadResult ReadFully(const ReadBytesAt& read, std::uint64_t offset, char* into, std::size_t length);

} // namespace korvid
