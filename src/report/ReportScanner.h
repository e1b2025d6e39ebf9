// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"
#include "platform/FileReads.h"
#include "report/CellFinder.h"
#include "report/CellReader.h"
#include "report/VolumeEntry.h"
#include "report/ZeroByteCut.h"
#include "report/wide/FeedText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Why a report could not be read, or not to its end.
using ScanFailure = FileError;

// Reads the table cells of a call-detail report that hold dates, times and volumes (the cells are
// found by CellFinder and read by CellReader), and hands over the volumes with the date and time
// stated last before them, in one pass on the caller's thread.
//
// The file is read in chunks of 5000 bytes and each chunk counts only up to its first zero byte;
// otherwise where the chunks end never changes the entries. Work is linear in the input, and
// memory holds only the unfinished cell (or the few bytes that may begin a "<TD").
class ReportScanner {
public:
    using Consumer = CellReader::Consumer;

    static constexpr std::size_t kChunkSize = ZeroByteCut::kChunkSize;
    // Whole chunks are read several at a time; each still counts on its own for the zero-byte rule.
    static constexpr std::size_t kReadSize = kChunkSize * 32;

    // Reads the regular file at `path` to its end, handing `consumer` one entry per volume cell in
    // file order. A path that cannot be opened as a regular file (missing, unreadable, a folder, a
    // FIFO, a device) yields no entries and a failure, and so does every scan of a process whose
    // KORVID_SCAN_PATH asks for a path that cannot be taken (see wide/ScanPath.h). So does a read
    // error part way, running out of memory, or a file whose size or modification time changed
    // while it was read (FileChangedWhileRead); then the entries handed over before are not the
    // report's and must be dropped.
    static std::optional<ScanFailure> Scan(const std::string& path, const Consumer& consumer);

    // The same scan of the bytes `read` gives, `blockSize` bytes at a time (tests choose small
    // blocks to meet their ends on small inputs).
    static std::optional<ScanFailure> Scan(const ReadBytes& read, const Consumer& consumer,
                                           std::size_t blockSize = kReadSize);

    explicit ReportScanner(Consumer consumer);

    // One chunk as read: its text ends at its first zero byte. Complete cells are handed over at
    // once; an unfinished cell waits for the next chunk and is dropped if none comes.
    void FeedChunk(std::string_view chunk);

    // How many bytes are held back for cells not yet complete.
    std::size_t BufferedBytes() const { return m_finder.BufferedBytes(); }

private:
    CellFinder m_finder;
    CellReader m_reader;
    Consumer m_consumer;
    wide::FeedText m_feed;
};

} // namespace korvid
