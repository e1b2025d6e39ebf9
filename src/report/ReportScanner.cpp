// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportScanner.h"

#include "platform/FileStamp.h"
#include "platform/RegularFile.h"
#include "report/ZeroByteCut.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

namespace korvid {

namespace {

// The scan's loop for this process's path; a path that cannot be taken scans nothing.
wide::FeedText ChosenFeed() {
    const wide::ScanPathChoice& chosen = wide::ChosenScanPath();
    return chosen.path ? wide::FeedTextOn(*chosen.path) : nullptr;
}

// Why this process scans nothing: KORVID_SCAN_PATH asks for a path that cannot be taken.
std::optional<ScanFailure> PathFailure() {
    const wide::ScanPathChoice& chosen = wide::ChosenScanPath();
    if (chosen.path)
        return std::nullopt;
    return ScanFailure{EINVAL, chosen.error};
}

} // namespace

std::optional<ScanFailure> ReportScanner::Scan(const std::string& path, const Consumer& consumer) {
    if (auto failure = PathFailure())
        return failure;
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return std::move(*error);
    const int fd = std::get<RegularFile>(opened).descriptor.get();
    // What was read must be one version of the file: one changed meanwhile (rewritten, cut short,
    // grown) gives entries of none, and the scan fails as the history's add does.
    const std::optional<FileStamp> before = StampOfDescriptor(fd);
    if (auto failure = Scan(ReadFromDescriptor(fd), consumer))
        return failure;
    if (!before || StampOfDescriptor(fd) != before)
        return FileChangedWhileRead();
    return std::nullopt;
}

std::optional<ScanFailure> ReportScanner::Scan(const ReadBytes& read, const Consumer& consumer, std::size_t blockSize) {
    if (auto failure = PathFailure())
        return failure;
    try {
        const wide::FeedText feed = ChosenFeed();
        CellReader reader;
        CellFinder finder;
        ZeroByteCut zeroByteCut;
        for (;;) {
            // Each block is read straight into the finder's running text, after what the blocks
            // before left.
            char* const room = finder.Room(blockSize);
            const ReadResult got = ReadFully(read, room, blockSize);
            if (got.error != 0)
                return FileErrorFromErrno(got.error);
            feed(finder, reader, zeroByteCut.Keep(room, got.bytes), consumer);
            if (got.bytes < blockSize)
                return std::nullopt;
        }
    } catch (...) {
        return FileErrorFromException(std::current_exception());
    }
}

ReportScanner::ReportScanner(Consumer consumer) : m_consumer(std::move(consumer)), m_feed(ChosenFeed()) {}

void ReportScanner::FeedChunk(std::string_view chunk) {
    if (!m_feed)
        return;
    const void* zero = std::memchr(chunk.data(), 0, chunk.size());
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chunk.data()) : chunk.size();
    std::memcpy(m_finder.Room(length), chunk.data(), length);
    m_feed(m_finder, m_reader, length, m_consumer);
}

} // namespace korvid
