// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanBuffer.h"

#include "support/EachScanPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace korvid {
namespace {

// What the index marks: "<TD" in any letter case, wholly inside `text`.
std::vector<std::size_t> ExpectedStarts(const std::string& text) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::vector<std::size_t> positions;
    for (std::size_t p = 0; p + 3 <= text.size(); ++p)
        if (text[p] == '<' && lower(text[p + 1]) == 't' && lower(text[p + 2]) == 'd')
            positions.push_back(p);
    return positions;
}

std::vector<std::size_t> MarkedStarts(const ScanBuffer& buffer) {
    std::vector<std::size_t> positions;
    for (std::size_t word = 0; word < buffer.Words(); ++word)
        for (std::uint64_t bits = buffer.CellStarts()[word]; bits != 0; bits &= bits - 1)
            positions.push_back(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
    return positions;
}

// Bytes that make up tags, over-represented, with bytes that fold onto them by bit 5 alone
// ('\x1c' for '<', '4' for 't', '$' for 'd'), the top bit set and zero bytes.
std::string RandomTagText(std::mt19937& random, std::size_t length) {
    static const std::string alphabet("<<<tTdD> >a\x1c"
                                      "4$\x80\xff\0x",
                                      18);
    std::string text(length, ' ');
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

TEST(ScanBuffer, marksEveryWholeTagThroughAppendsAndDrops) {
    // Appends of any length, so that tags are cut by the end of the text and completed later, and
    // drops that leave old text in the padding, which must never complete a tag.
    test::ForEachScanPath([](std::string_view path, const auto& tests) {
    SCOPED_TRACE(path);
    std::mt19937 random(7);
    ScanBuffer buffer;
    std::string mirror;
    for (int step = 0; step < 3000; ++step) {
        const std::string text = RandomTagText(random, random() % 200);
        std::memcpy(buffer.Room(text.size()), text.data(), text.size());
        buffer.Grow(text.size(), tests);
        mirror += text;
        if (step % 3 == 0) {
            const std::size_t dropped = buffer.DropFront(random() % (mirror.size() + 1));
            EXPECT_EQ(dropped % 64, 0u);
            mirror.erase(0, dropped);
        }
        ASSERT_EQ(std::string(buffer.data(), buffer.size()), mirror);
        ASSERT_EQ(MarkedStarts(buffer), ExpectedStarts(mirror)) << "step " << step;
    }
    });
}

TEST(ScanBuffer, aTagCutByTheEndIsMarkedOnceItsLastByteArrives) {
    ScanBuffer buffer;
    std::memcpy(buffer.Room(2), "<t", 2);
    buffer.Grow(2, wide::PlainBytes{});
    EXPECT_EQ(buffer.CellStarts()[0], 0u);
    std::memcpy(buffer.Room(1), "d", 1);
    buffer.Grow(1, wide::PlainBytes{});
    EXPECT_EQ(buffer.CellStarts()[0], 1u);
}

} // namespace
} // namespace korvid
