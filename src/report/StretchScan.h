// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"
#include "platform/FileReads.h"
#include "report/CellFinder.h"
#include "report/VolumeEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvid {

// One stretch of a report, scanned as if the report began there: with no cell open at its start
// and no date or time stated yet. Two processors scan the stretches of a report at once this way, and
// the stretches are then joined in order (see ParallelScan), where what a stretch could not know is
// filled in and a stretch that began inside a cell is scanned again.
//
// Places are counted in bytes of text from the stretch's start: the bytes the zero-byte rule keeps,
// which a stretch counts the same way whoever scans it, as stretches begin where chunks do.
struct StretchScan {
    // A volume entry as a stretch holds it, in a few words: its day key is made where it is handed
    // over, once a day.
    struct Entry {
        std::int64_t kilobytes;
        std::uint32_t day;
        std::uint32_t month;
        std::uint32_t year;
        std::uint32_t minuteOfDay;
        std::uint32_t second;
        bool hasDate; // a date cell came before it in the stretch: the stretch could not know one before
        bool hasTime; // the same for a time cell
    };

    // What scanning one stretch found.
    struct Result {
        // One per volume cell whose opening tag lies in the stretch.
        std::vector<Entry> entries;
        // Where the first opening tag taken as a cell's begins, if the stretch holds one.
        std::optional<std::uint64_t> firstCell;
        // Whether no cell of the report is open across the stretch's end. Then the next stretch's
        // own scan is the report's, and this one reads no further than it needed to tell.
        bool endsClean = false;
        // Otherwise, where the first cell's opening tag at or after the stretch's end begins, if the
        // report holds one: the scan reads on past the stretch to find it.
        std::optional<std::uint64_t> cellAfter;
        std::uint64_t textLength = 0; // bytes of text in the stretch
        VolumeEntry stated;           // the date and time the stretch stated last
        std::optional<FileError> failure;
    };

    // The first block read past a stretch's end.
    static constexpr std::size_t kFirstBlockPastEnd = 4096;

    // What one thread keeps from one stretch to the next: the room its text took.
    struct Workspace {
        CellFinder finder;
    };

    // Scans the stretch of the file from `start` (a multiple of the chunk size) to `end`, beginning
    // with no cell open at `from` bytes of text into it, reading `blockSize` bytes at a time. The
    // entries go into `entries`, emptied first, whose room is kept.
    static Result Scan(const ReadBytesAt& read, std::uint64_t start, std::uint64_t end, std::uint64_t from,
                       std::size_t blockSize, Workspace& workspace, std::vector<Entry> entries = {});
};

} // namespace korvid
