// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"
#include "platform/FileReads.h"
#include "report/CellReader.h"
#include "report/ZeroByteCut.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvid {

// Scans a report in stretches, on the caller's thread and a second one at once, and hands its
// entries to the consumer on the caller's thread in file order: the same entries one scan from the
// start gives. Each stretch is scanned as if the report began there (see StretchScan); the joins put
// right what that cannot know. A stretch's entries before its first date or time cell take the date
// or time stated last before it, and a stretch that began inside a cell of the report, which its
// scan cannot tell, is scanned again from the first cell the stretch before it found there: that
// scan read on past its own end to find it.
struct ParallelScan {
    static constexpr std::size_t kBlockSize = ZeroByteCut::kChunkSize * 32;
    static constexpr std::size_t kStretchSize = kBlockSize * 6;

    // How the report is cut up and who scans it. Tests choose small stretches, and the caller's
    // thread alone, to meet the joins on small reports.
    struct Shape {
        std::size_t stretchSize = kStretchSize; // a multiple of the chunk size
        std::size_t blockSize = kBlockSize;
        bool secondThread = true;
    };

    // Scans the `size` bytes of the file that `read` reads (and any the file has grown by). On a
    // read error or running out of memory it fails, and the entries handed over before are not the
    // report's.
    static std::optional<FileError> Scan(const ReadBytesAt& read, std::uint64_t size,
                                         const CellReader::Consumer& consumer, const Shape& shape);
};

} // namespace korvid
