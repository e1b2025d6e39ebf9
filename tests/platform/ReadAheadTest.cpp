// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadAhead.h"
#include "RegularFile.h"

#include "ByteSource.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace korvid {
namespace {

// Checks that ReadAhead reads a source on its own thread and hands it over block by block through
// Next, in order and without loss. Callers loop until a block is marked last; a failed read
// arrives as the error of that block, while an exception from the reading thread is thrown out of
// Next. The tests use Pattern for the bytes and either a real file through Open or a test source
// that fails at a chosen offset. A descriptor is declared before its reader, so it is closed after
// the reader is gone.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // The values repeat every 251 bytes, which does not divide the block size of 1000, so swapped
    // or repeated blocks change the text in these short files.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 131 % 251);
    return bytes;
}

FileDescriptor Open(const std::string& path) {
    auto opened = OpenRegularFile(path);
    // std::get throws if the path could not be opened as a regular file, which ends the test
    // there.
    return std::move(std::get<RegularFile>(opened).descriptor);
}

TEST(ReadAhead, handsOverTheFileInOrderInFullBlocksAndOneShortOne) {
    test::TempDir dir;
    const struct {
        std::size_t fileSize;
        std::size_t blocks; // handed over, the short last one included
    } cases[] = {{0, 1}, {1, 1}, {999, 1}, {1000, 2}, {1001, 2}, {10'000, 11}, {12'345, 13}};
    for (const auto& c : cases) {
        const std::string bytes = Pattern(c.fileSize);
        const FileDescriptor file = Open(dir.Write("file", bytes));
        ReadAhead reader(file.get(), 1000, 3);
        std::string read;
        std::size_t blocks = 0;
        for (;;) {
            const ReadAhead::Block block = reader.Next();
            ++blocks;
            read += block.bytes;
            EXPECT_LT(block.slot, 3u);
            EXPECT_EQ(block.last, block.bytes.size() < 1000);
            if (block.last)
                break;
            // Stops a reader that never marks a last block from looping forever.
            ASSERT_LE(blocks, c.blocks);
        }
        EXPECT_EQ(read, bytes) << c.fileSize;
        EXPECT_EQ(blocks, c.blocks) << c.fileSize;
        const ReadAhead::Block after = reader.Next();
        EXPECT_TRUE(after.bytes.empty() && after.last) << "asked again after the end";
    }
}

TEST(ReadAhead, aFailedReadEndsTheBlocksWithItsErrorAfterTheBytesBeforeIt) {
    const std::string bytes = Pattern(5500);
    const struct {
        const char* where;
        std::size_t bytesBefore;
    } cases[] = {
        {"the first read", 0},    {"inside the first block", 700}, {"at a block end", 2000},
        {"inside a block", 2345}, {"inside the last block", 5400}, {"after the last byte", 5500},
    };
    for (const auto& c : cases) {
        // Since 333 does not divide 1000, a block must be gathered from several reads; a short
        // read is not yet the end.
        for (std::size_t step : {1000u, 333u}) { // whole blocks, and reads that stop short of them
            ReadAhead reader(test::SourceOf(bytes, step, test::ReadFault::Error, c.bytesBefore), 1000, 3);
            std::string read;
            ReadAhead::Block block;
            // The last block is added too, because it can carry bytes along with the error:
            // failing at 2345 gives two full blocks, then 345 bytes with EIO.
            do {
                block = reader.Next();
                read += block.bytes;
            } while (!block.last);
            EXPECT_EQ(block.error, EIO) << c.where;
            EXPECT_EQ(read, bytes.substr(0, c.bytesBefore)) << c.where;
            // The error is reported once; asking again gives a plain end.
            const ReadAhead::Block after = reader.Next();
            EXPECT_TRUE(after.bytes.empty() && after.last && after.error == 0) << c.where;
        }
    }
}

TEST(ReadAhead, anExceptionOnTheReadingThreadReachesTheCallerAfterTheBlocksBeforeIt) {
    const std::string bytes = Pattern(5500);
    for (std::size_t bytesBefore : {0u, 700u, 2000u, 5400u}) {
        ReadAhead reader(test::SourceOf(bytes, 1000, test::ReadFault::OutOfMemory, bytesBefore), 1000, 3);
        std::string read;
        const auto readToTheEnd = [&] {
            // A block marked last would leave the loop without being added, but here the exception
            // must come first.
            for (ReadAhead::Block block; !(block = reader.Next()).last;)
                read += block.bytes;
        };
        EXPECT_THROW(readToTheEnd(), std::bad_alloc);
        // Unlike a read error, an exception loses the block being filled: failing at 5400 hands
        // over 5000 bytes, and failing at 700 none.
        EXPECT_EQ(read, bytes.substr(0, bytesBefore / 1000 * 1000)) << bytesBefore;
        const ReadAhead::Block after = reader.Next();
        EXPECT_TRUE(after.bytes.empty() && after.last) << "asked again after the exception";
    }
}

TEST(ReadAhead, anExceptionWhilePreparingABlockReachesTheCaller) {
    test::TempDir dir;
    const FileDescriptor file = Open(dir.Write("file", Pattern(5000)));
    ReadAhead reader(file.get(), 1000, 2, [](std::size_t, char*, std::size_t length) -> std::size_t {
        throw std::length_error("a cell too long to hold");
        return length;
    });
    EXPECT_THROW(reader.Next(), std::length_error);
}

TEST(ReadAhead, stopsWhenLeftBeforeTheEnd) {
    test::TempDir dir;
    const FileDescriptor file = Open(dir.Write("file", Pattern(100'000)));
    {
        // Two slots of 100 bytes fill long before the 100,000 bytes are read, so the destructor
        // has to wake a waiting thread before it can join it.
        ReadAhead reader(file.get(), 100, 2);
        EXPECT_EQ(reader.Next().bytes.size(), 100u);
    } // must not hang while the reader waits for room
    { ReadAhead unused(file.get(), 100, 2); }
    SUCCEED();
}

TEST(ReadAhead, preparesEachBlockOnTheReadingThreadBeforeHandingItOver) {
    test::TempDir dir;
    const std::string bytes = Pattern(5000);
    const FileDescriptor file = Open(dir.Write("file", bytes));
    const auto caller = std::this_thread::get_id();
    // One entry per slot, so the size must match the reader's slot count.
    std::vector<std::thread::id> preparedOn(2);
    // Keeps the first half of every block, upper half of the byte values cleared.
    ReadAhead reader(file.get(), 1000, 2, [&](std::size_t slot, char* block, std::size_t length) {
        preparedOn[slot] = std::this_thread::get_id();
        for (std::size_t i = 0; i < length; ++i)
            block[i] = static_cast<char>(block[i] & 0x7F);
        return length / 2;
    });
    std::string read;
    std::string expected;
    // The offset 5000 is included on purpose: five full blocks are followed by an empty last one.
    for (std::size_t offset = 0; offset <= bytes.size(); offset += 1000) {
        const ReadAhead::Block block = reader.Next();
        read += block.bytes;
        // Expects 500 bytes of each full block. This fits the callback's length / 2 because 5000
        // is a multiple of 1000; a short block of 400 would keep 200 while this would expect 400.
        for (std::size_t i = offset; i < std::min(bytes.size(), offset + 1000) && i < offset + 500; ++i)
            expected += static_cast<char>(bytes[i] & 0x7F);
        if (block.last)
            break;
    }
    EXPECT_EQ(read, expected);
    EXPECT_NE(preparedOn[0], caller);
}

} // namespace
} // namespace korvid
