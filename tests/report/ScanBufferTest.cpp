#include "ScanBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace korvid {
namespace {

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

std::vector<std::size_t> ExpectedSignsFrom(const std::string& text, std::size_t from) {
    std::vector<std::size_t> positions;
    for (std::size_t p = text.find('<', from); p != std::string::npos; p = text.find('<', p + 1))
        positions.push_back(p);
    return positions;
}

TEST(ScanBuffer, indexesEveryLessThanSignThroughAppendsAndDrops) {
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
            const std::size_t dropped = buffer.DropFront(std::uniform_int_distribution<std::size_t>(0, mirror.size())(random));
            EXPECT_EQ(dropped % 64, 0u);
            mirror.erase(0, dropped);
        }
        ASSERT_EQ(std::string(buffer.data(), buffer.size()), mirror);
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, mirror.size())(random);
        ASSERT_EQ(SignsFrom(buffer, from), ExpectedSignsFrom(mirror, from)) << "step " << step;
    }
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
}

} // namespace
} // namespace korvid
