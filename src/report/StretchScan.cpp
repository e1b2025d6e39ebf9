// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StretchScan.h"

#include "report/CellFinder.h"
#include "report/CellReader.h"
#include "report/ZeroByteCut.h"

#include <algorithm>
#include <cstring>

namespace korvid {

StretchScan::Result StretchScan::Scan(const ReadBytesAt& read, std::uint64_t start, std::uint64_t end,
                                      std::uint64_t from, std::size_t blockSize, Workspace& workspace,
                                      std::vector<Entry> entries) {
    Result result;
    result.entries = std::move(entries);
    result.entries.clear();
    CellReader reader;
    const auto keep = [&result](const VolumeEntry& entry) {
        result.entries.push_back({entry.kilobytes, entry.day, entry.month, entry.year, entry.minuteOfDay, entry.second,
                                  !entry.dayKey.empty(), entry.hasTime});
    };
    CellFinder& finder = workspace.finder;
    finder.Restart();
    ZeroByteCut cut; // the stretch begins where a chunk does
    std::uint64_t offset = start;
    std::uint64_t text = 0; // bytes of text read, counted from the stretch's start
    bool pastEnd = false;
    // Past its end a stretch reads only until the cell open there ends and the next one begins,
    // mostly a few hundred bytes on: small blocks first, each twice the one before.
    std::size_t blockPastEnd = std::min(kFirstBlockPastEnd, blockSize);
    for (;;) {
        // The stretch's own blocks end at its end, so that its length in text is known there.
        std::size_t want = blockPastEnd;
        if (offset < end)
            want = static_cast<std::size_t>(std::min<std::uint64_t>(blockSize, end - offset));
        else
            blockPastEnd = std::min(blockPastEnd * 2, blockSize);
        char* const room = finder.Room(want);
        const ReadResult got = ReadFully(read, offset, room, want);
        if (got.error != 0) {
            result.failure = FileErrorFromErrno(got.error);
            return result;
        }
        offset += got.bytes;
        std::size_t length = cut.Keep(room, got.bytes);
        // Text before `from` is not this scan's: another scan found the cells there.
        std::size_t skipped = 0;
        if (text < from)
            skipped = static_cast<std::size_t>(std::min<std::uint64_t>(from - text, length));
        text += length;
        if (skipped != 0) {
            std::memmove(room, room + skipped, length - skipped);
            length -= skipped;
        }
        const bool atTheEnd = got.bytes < want;
        if (!pastEnd && (offset >= end || atTheEnd)) {
            result.textLength = text;
            finder.StopAtCellFrom(text - std::min(text, from));
            pastEnd = true;
        }
        finder.Grow(length, [&reader, &keep](const char* cell, std::size_t cellLength, const auto& tests) {
            reader.Read(cell, cellLength, tests, keep);
        });
        if (finder.StoppedAt() || atTheEnd)
            break;
        if (pastEnd && finder.ClosedAt(result.textLength - std::min(result.textLength, from))) {
            result.endsClean = true;
            break;
        }
    }
    if (finder.StoppedAt())
        result.cellAfter = *finder.StoppedAt() + from;
    if (finder.FirstCellAt())
        result.firstCell = *finder.FirstCellAt() + from;
    result.stated = reader.Stated();
    return result;
}

} // namespace korvid
