// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/wide/ByteTests.h"

#include <cstddef>
#include <cstdint>

namespace korvid::wide {

// The tests of ByteTests.h one byte at a time: their meaning, the path of processors without the
// wide compares, and what the wide paths are compared with.
struct PlainBytes {
    template <Compared C> std::uint32_t MaskOf(const char* at) const {
        return MaskWhere(at, [](char c) { return (IsLetter(C) ? Folded(c) : c) == CharOf(C); });
    }
    std::uint32_t SpaceMaskOf(const char* at) const { return MaskWhere(at, IsSpace); }
    std::uint32_t DigitMaskOf(const char* at) const { return MaskWhere(at, IsDigit); }

private:
    template <typename Test> static std::uint32_t MaskWhere(const char* at, Test test) {
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < 32; ++i)
            mask |= std::uint32_t{test(at[i])} << i;
        return mask;
    }
};

} // namespace korvid::wide
