#include "ReadAhead.h"
#include "RegularFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace korvid {
namespace {

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 131 % 251);
    return bytes;
}

FileDescriptor Open(const std::string& path) {
    auto opened = OpenRegularFile(path);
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
            const std::string_view block = reader.Next();
            ++blocks;
            read += block;
            if (block.size() < 1000)
                break;
            ASSERT_LE(blocks, c.blocks);
        }
        EXPECT_EQ(read, bytes) << c.fileSize;
        EXPECT_EQ(blocks, c.blocks) << c.fileSize;
        EXPECT_TRUE(reader.Next().empty()) << "asked again after the end";
    }
}

TEST(ReadAhead, stopsWhenLeftBeforeTheEnd) {
    test::TempDir dir;
    const FileDescriptor file = Open(dir.Write("file", Pattern(100'000)));
    {
        ReadAhead reader(file.get(), 100, 2);
        EXPECT_EQ(reader.Next().size(), 100u);
    } // must not hang while the reader waits for room
    {
        ReadAhead unused(file.get(), 100, 2);
    }
    SUCCEED();
}

} // namespace
} // namespace korvid
