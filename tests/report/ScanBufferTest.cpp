#include "ScanBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace korvid {
namespace {

void Append(ScanBuffer& buffer, std::string& mirror, const std::string& text, bool indexedBeforehand = false) {
    std::memcpy(buffer.Room(text.size()), text.data(), text.size());
    if (indexedBeforehand) {
        std::vector<std::uint64_t> signs((text.size() + 63) / 64, ~std::uint64_t{0});
        ScanBuffer::IndexLessThanSigns(text.data(), text.size(), signs.data());
        buffer.Grow(text.size(), signs.data());
    } else {
        buffer.Grow(text.size());
    }
    mirror += text;
}

std::vector<std::size_t> SignsFrom(const ScanBuffer& buffer, std::size_t from) {
    std::vector<std::size_t> positions;
    ScanBuffer::LessThanSigns signs(buffer, from);
    for (std::size_t p = signs.Next(); p != ScanBuffer::kNone; p = signs.Next())
        positions.push_back(p);
    return positions;
}

std::vector<std::size_t> ExpectedSignsFrom(const std::string& text, std::size_t from) {
    std::vector<std::size_t> positions;
    for (std::size_t p = text.find('<', from); p != std::string::npos; p = text.find('<', p + 1))
        positions.push_back(p);
    return positions;
}

TEST(ScanBuffer, indexesEveryLessThanSignThroughAppendsAndDrops) {
    // Appends indexed by the buffer and appends indexed beforehand, at every alignment.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> length(0, 300);
    std::uniform_int_distribution<int> byte(0, 9);
    ScanBuffer buffer;
    std::string mirror;
    for (int step = 0; step < 2000; ++step) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = byte(random) == 0 ? '<' : 'x';
        Append(buffer, mirror, text, step % 2 == 1);
        if (step % 3 == 0) {
            const std::size_t dropped = buffer.DropFront(std::uniform_int_distribution<std::size_t>(0, mirror.size())(random));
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
    Append(buffer, mirror, "<" + std::string(300, 'x') + "<" + std::string(10, 'x') + "<");
    ScanBuffer::LessThanSigns signs(buffer, 0);
    EXPECT_EQ(signs.NextBefore(100), 0u);
    EXPECT_EQ(signs.NextBefore(100), ScanBuffer::kNone);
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
    Append(buffer, mirror, std::string(21, 'z'));
    mirror.erase(0, buffer.DropFront(1000));
    EXPECT_EQ(buffer.size(), 0u);
    Append(buffer, mirror, "x<y");
    EXPECT_EQ(SignsFrom(buffer, 0), (std::vector<std::size_t>{1}));

    // The same through text indexed beforehand.
    ScanBuffer second;
    std::string secondMirror;
    Append(second, secondMirror, std::string(1000, '<'), true);
    secondMirror.erase(0, second.DropFront(960));
    Append(second, secondMirror, std::string(24, 'z'), true);
    secondMirror.erase(0, second.DropFront(1000));
    Append(second, secondMirror, "x<y", true);
    EXPECT_EQ(SignsFrom(second, 0), (std::vector<std::size_t>{1}));
}

} // namespace
} // namespace korvid
