// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportScanner.h"

#include "CellNumbers.h"
#include "ParallelScan.h"
#include "PositionalRead.h"
#include "Processors.h"
#include "ReadAhead.h"
#include "RegularFile.h"
#include "WideInstructions.h"
#include "ZeroByteCut.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace korvid {

namespace {

// Reads the cells the other thread found, with the byte tests this processor is best at.
template <typename Bytes> void ReadCellsWith(const CellTexts& cells, CellReader& reader) {
    const Bytes tests;
    cells.ForEach([&reader, &tests](const char* text, const char* textEnd) {
        reader.Read(text, static_cast<std::size_t>(textEnd - text), tests);
    });
}

#if KORVID_HAS_WIDE_PATH
KORVID_WIDE_FUNCTION void ReadCellsWide(const CellTexts& cells, CellReader& reader) {
    ReadCellsWith<bytes::ThirtyTwoAtOnce>(cells, reader);
}
#endif

void ReadCells(const CellTexts& cells, CellReader& reader) {
#if KORVID_HAS_WIDE_PATH
    if (HasWideInstructions()) {
        ReadCellsWide(cells, reader);
        return;
    }
#endif
    ReadCellsWith<bytes::SixteenTwice>(cells, reader);
}

// A failure on the reading thread, told as the reason a file could not be read.
ScanFailure FailureOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return FileErrorFromErrno(ENOMEM);
    } catch (const std::length_error&) {
        return FileErrorFromErrno(ENOMEM);
    } catch (const std::system_error& error) {
        return FileError{error.code().value(), error.what()};
    } catch (const std::exception& error) {
        return FileError{EIO, error.what()};
    } catch (...) {
        return FileErrorFromErrno(EIO);
    }
}

} // namespace

std::optional<ScanFailure> ReportScanner::Scan(const std::string& path, const Consumer& consumer) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return std::move(*error);
    const RegularFile& file = std::get<RegularFile>(opened);
    // Two processors scan a large report's stretches at once; on one, a second thread only adds its
    // hand-overs, and a small report is one stretch.
    if (ProcessorsForThisProcess() > 1 && file.size >= 2 * ParallelScan::kStretchSize)
        return ParallelScan::Scan(ReadFromDescriptorAt(file.descriptor.get()), file.size, consumer, {});
    ReadingShape shape;
    shape.thread = ReadAhead::Thread::Callers;
    return Scan(ReadFromDescriptor(file.descriptor.get()), consumer, shape);
}

std::optional<ScanFailure> ReportScanner::Scan(const ReadBytes& read, const Consumer& consumer,
                                               const ReadingShape& shape) {
    CellReader reader(consumer);
    // With a second thread, it also finds the cells of each block, a few blocks ahead, while this
    // thread reads the cells found before: what a cell means depends on the cells before it, where a
    // cell lies does not. On one thread each cell is read where it lies, as it is found.
    const bool ownThread = shape.thread == ReadAhead::Thread::Own;
    constexpr std::size_t kBlocksAhead = 4;
    std::array<CellTexts, kBlocksAhead> cells;
    CellFinder finder(&ShortEquivalentOf, shape.longCell);
    ZeroByteCut zeroByteCut;
    // Each block is read straight into the finder's running text, after what the blocks before left.
    const auto findCells = [&](std::size_t slot, char* bytes, std::size_t length) {
        length = zeroByteCut.Keep(bytes, length);
        if (ownThread) {
            cells[slot].Clear();
            finder.Grow(length, cells[slot]);
        } else {
            finder.Grow(length, [&reader](const char* text, std::size_t textLength, const auto& tests) {
                reader.Read(text, textLength, tests);
            });
        }
        return length;
    };
    const auto room = [&](std::size_t) { return finder.Room(shape.blockSize); };
    ReadAhead blocks(read, shape.blockSize, kBlocksAhead, findCells, shape.thread, room);
    for (;;) {
        ReadAhead::Block block;
        try {
            block = blocks.Next();
        } catch (...) {
            return FailureOf(std::current_exception());
        }
        if (block.error != 0)
            return FileErrorFromErrno(block.error);
        if (ownThread)
            ReadCells(cells[block.slot], reader);
        if (block.last)
            break;
    }
    return std::nullopt;
}

ReportScanner::ReportScanner(Consumer consumer) : m_reader(std::move(consumer)) {}

void ReportScanner::FeedChunk(std::string_view chunk) {
    const void* zero = std::memchr(chunk.data(), 0, chunk.size());
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chunk.data()) : chunk.size();
    std::memcpy(m_finder.Room(length), chunk.data(), length);
    m_finder.Grow(length, [this](const char* text, std::size_t textLength, const auto& tests) {
        m_reader.Read(text, textLength, tests);
    });
}

} // namespace korvid
