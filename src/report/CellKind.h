// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/ByteGroups.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korvid {

// What a cell holds, told by the characters in it: the first kind that applies wins.
enum class CellKind {
    None,
    Date,   // holds a full stop
    Time,   // holds a colon and no plus sign
    Volume, // holds "KB" in any letter case
};

// The characters that decide what a cell holds.
struct CellMarks {
    bool fullStop = false;
    bool colon = false;
    bool plus = false;
    std::size_t unitAt = std::string_view::npos; // where the first "KB" begins, in any letter case
};

constexpr CellKind KindOf(const CellMarks& marks) {
    if (marks.fullStop)
        return CellKind::Date;
    if (marks.colon && !marks.plus)
        return CellKind::Time;
    if (marks.unitAt != std::string_view::npos)
        return CellKind::Volume;
    return CellKind::None;
}

// The marks of the `length` bytes at `cell`, sixteen bytes at a time; at least 16 bytes after the
// cell must be readable, and the bytes loaded past it are masked off.
inline CellMarks MarksOf(const char* cell, std::size_t length) {
    unsigned fullStops = 0;
    unsigned colons = 0;
    unsigned pluses = 0;
    std::size_t unitAt = std::string_view::npos;
    for (std::size_t offset = 0; offset < length; offset += bytes::kGroup) {
        const char* group = cell + offset;
        const std::size_t rest = length - offset;
        const unsigned inCell = bytes::LowBits(std::min(rest, bytes::kGroup));
        fullStops |= bytes::MaskOf(group, '.') & inCell;
        colons |= bytes::MaskOf(group, ':') & inCell;
        pluses |= bytes::MaskOf(group, '+') & inCell;
        if (unitAt == std::string_view::npos) {
            // Bit i: a K at i and a B at i + 1, both in the cell.
            const unsigned pairInCell = bytes::LowBits(std::min(rest - 1, bytes::kGroup));
            const unsigned units = bytes::LetterMaskOf(group, 'k') & bytes::LetterMaskOf(group + 1, 'b') & pairInCell;
            if (units)
                unitAt = offset + static_cast<std::size_t>(__builtin_ctz(units));
        }
    }
    return {fullStops != 0, colons != 0, pluses != 0, unitAt};
}

} // namespace korvid
