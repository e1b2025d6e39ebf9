// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportScanner.h"

#include "platform/RegularFile.h"
#include "report/ZeroByteCut.h"

#include <cstring>
#include <exception>
#include <optional>

namespace korvid {

std::optional<ScanFailure> ReportScanner::Scan(const std::string& path, const Consumer& consumer) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return std::move(*error);
    const RegularFile& file = std::get<RegularFile>(opened);
    return Scan(ReadFromDescriptor(file.descriptor.get()), consumer);
}

std::optional<ScanFailure> ReportScanner::Scan(const ReadBytes& read, const Consumer& consumer, std::size_t blockSize) {
    try {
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
            finder.Grow(zeroByteCut.Keep(room, got.bytes),
                        [&reader, &consumer](const char* text, std::size_t length, const auto& tests) {
                            reader.Read(text, length, tests, consumer);
                        });
            if (got.bytes < blockSize)
                return std::nullopt;
        }
    } catch (...) {
        return FileErrorFromException(std::current_exception());
    }
}

ReportScanner::ReportScanner(Consumer consumer) : m_consumer(std::move(consumer)) {}

void ReportScanner::FeedChunk(std::string_view chunk) {
    const void* zero = std::memchr(chunk.data(), 0, chunk.size());
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chunk.data()) : chunk.size();
    std::memcpy(m_finder.Room(length), chunk.data(), length);
    m_finder.Grow(length, [this](const char* text, std::size_t textLength, const auto& tests) {
        m_reader.Read(text, textLength, tests, m_consumer);
    });
}

} // namespace korvid
