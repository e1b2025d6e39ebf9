// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanBuffer.h"

#include "ByteGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace korvid {
namespace {

// Checks that the buffer finds the same "<" positions as a plain search while text is added at the
// back and dropped from the front. A string, the mirror, goes through the same changes: Append
// writes to both, and the count returned by DropFront says how much to erase from the mirror.
// SignsFrom then walks the buffer's signs and ExpectedSignsFrom searches the mirror. Room has to
// come before the copy, and Grow after it, to count the new bytes in.
void Append(ScanBuffer& buffer, std::string& mirror, const std::string& text) {
    std::memcpy(buffer.Room(text.size()), text.data(), text.size());
    buffer.Grow(text.size());
    mirror += text;
}

std::vector<std::size_t> SignsFrom(const ScanBuffer& buffer, std::size_t from) {
    std::vector<std::size_t> positions;
    ScanBuffer::LessThanSigns signs(buffer, from);
    for (std::size_t p = signs.Next(); p != ScanBuffer::kNone; p = signs.Next())
        positions.push_back(p);
    return positions;
}

// The start may equal the size of the text; find then returns npos and the list stays empty.
std::vector<std::size_t> ExpectedSignsFrom(const std::string& text, std::size_t from) {
    std::vector<std::size_t> positions;
    for (std::size_t p = text.find('<', from); p != std::string::npos; p = text.find('<', p + 1))
        positions.push_back(p);
    return positions;
}

TEST(ScanBuffer, wideIndexOfLessThanSignsMatchesTheByteByByteOne) {
    // Every alignment, signs at both ends of each word and of each 16- and 32-byte half, bytes with
    // the top bit set (signed chars) and zero bytes.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> sign(0, 3);
    constexpr std::size_t kWords = 9;
    // The 64 extra bytes make room for the largest offset: 63 + 9 * 64 = 639 of 640 bytes.
    std::vector<char> text(kWords * 64 + 64);
    for (int round = 0; round < 500; ++round) {
        for (char& c : text)
            c = sign(random) == 0 ? '<' : static_cast<char>(byte(random));
        const std::size_t offset = static_cast<std::size_t>(round % 64);
        // This one starts with all bits set and the plain one with none, so a word that either
        // function leaves unwritten shows up as a difference.
        std::vector<std::uint64_t> wide(kWords, ~std::uint64_t{0});
        std::vector<std::uint64_t> plain(kWords);
        ScanBuffer::IndexLessThanSigns(text.data() + offset, kWords, wide.data());
        ScanBuffer::IndexLessThanSignsPlainly(text.data() + offset, kWords, plain.data());
        ASSERT_EQ(wide, plain) << "round " << round;
        for (std::size_t word = 0; word < kWords; ++word)
            ASSERT_EQ(bytes::MaskOf64(text.data() + offset + word * 64, '<'), plain[word]);
    }
    std::vector<std::uint64_t> all(kWords);
    std::fill(text.begin(), text.end(), '<');
    ScanBuffer::IndexLessThanSigns(text.data(), kWords, all.data());
    EXPECT_EQ(all, std::vector<std::uint64_t>(kWords, ~std::uint64_t{0}));
}

TEST(ScanBuffer, indexesEveryLessThanSignThroughAppendsAndDrops) {
    // Appends at every alignment, with text left in the padding by the drops.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> length(0, 300);
    std::uniform_int_distribution<int> byte(0, 9);
    ScanBuffer buffer;
    std::string mirror;
    for (int step = 0; step < 2000; ++step) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = byte(random) == 0 ? '<' : 'x';
        Append(buffer, mirror, text);
        if (step % 3 == 0) {
            // The count asked for is any number up to the size, but only whole 64-byte words
            // leave. The mirror must therefore erase the returned count, not the one asked for.
            const std::size_t dropped =
                buffer.DropFront(std::uniform_int_distribution<std::size_t>(0, mirror.size())(random));
            EXPECT_EQ(dropped % 64, 0u);
            mirror.erase(0, dropped);
        }
        ASSERT_EQ(std::string(buffer.data(), buffer.size()), mirror);
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, mirror.size())(random);
        ASSERT_EQ(SignsFrom(buffer, from), ExpectedSignsFrom(mirror, from)) << "step " << step;
    }
}

TEST(ScanBuffer, aSignPastTheLimitIsLeftForLater) {
    ScanBuffer buffer;
    std::string mirror;
    // The signs stand at 0, 301 and 312.
    Append(buffer, mirror, "<" + std::string(300, 'x') + "<" + std::string(10, 'x') + "<");
    ScanBuffer::LessThanSigns signs(buffer, 0);
    EXPECT_EQ(signs.NextBefore(100), 0u);
    EXPECT_EQ(signs.NextBefore(100), ScanBuffer::kNone);
    // The limit itself is excluded: the sign at 301 is withheld for 301 and given for 302. Getting
    // kNone does not end the walk, so later calls with a higher limit go on from there.
    EXPECT_EQ(signs.NextBefore(301), ScanBuffer::kNone);
    EXPECT_EQ(signs.NextBefore(302), 301u);
    EXPECT_EQ(signs.Next(), 312u);
    EXPECT_EQ(signs.Next(), ScanBuffer::kNone);
}

TEST(ScanBuffer, signsOfTextDroppedLongAgoDoNotComeBack) {
    ScanBuffer buffer;
    std::string mirror;
    Append(buffer, mirror, std::string(1000, '<'));
    mirror.erase(0, buffer.DropFront(960)); // 40 signs left, then a short text without any
    Append(buffer, mirror, "abc");
    EXPECT_EQ(SignsFrom(buffer, 0), ExpectedSignsFrom(mirror, 0));
    // 40 + 3 + 21 = 64 bytes, one whole word, so the next drop can empty the buffer.
    Append(buffer, mirror, std::string(21, 'z'));
    mirror.erase(0, buffer.DropFront(1000));
    EXPECT_EQ(buffer.size(), 0u);
    Append(buffer, mirror, "x<y");
    // The new text starts at position 0 again, where signs once stood. Only its own sign at 1 may
    // be found.
    EXPECT_EQ(SignsFrom(buffer, 0), (std::vector<std::size_t>{1}));
}

} // namespace
} // namespace korvid
