// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace korvid {
namespace {

// Applies the same random appends and front drops to a ScanBuffer and to a std::string, and after
// each step compares the two.
TEST(ScanBuffer, keepsItsTextThroughAppendsAndDropsWithPaddingAfterIt) {
    std::mt19937 random(7);
    ScanBuffer buffer;
    std::string mirror;
    for (int step = 0; step < 3000; ++step) {
        const std::string text(random() % 200, static_cast<char>('a' + step % 26));
        // Room hands out the space that memcpy fills, and Grow then counts those bytes as text, so
        // the order is fixed.
        std::memcpy(buffer.Room(text.size()), text.data(), text.size());
        buffer.Grow(text.size());
        mirror += text;
        if (step % 3 == 0) {
            // The + 1 lets a drop take the whole text and keeps the modulo from being zero when
            // the mirror is empty.
            const std::size_t dropped = random() % (mirror.size() + 1);
            buffer.DropFront(dropped);
            mirror.erase(0, dropped);
        }
        ASSERT_EQ(std::string(buffer.data(), buffer.size()), mirror) << "step " << step;
        // The padding is readable: what a wide load past the text touches.
        volatile char last = buffer.data()[buffer.size() + ScanBuffer::kPadding - 1];
        (void)last;
    }
}

} // namespace
} // namespace korvid
