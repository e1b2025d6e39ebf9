// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/wide/ByteTests.h"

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

constexpr CellMarks MarksOf(std::string_view cell) {
    CellMarks marks;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        marks.fullStop = marks.fullStop || cell[i] == '.';
        marks.colon = marks.colon || cell[i] == ':';
        marks.plus = marks.plus || cell[i] == '+';
        if (marks.unitAt == std::string_view::npos && i + 1 < cell.size() && wide::Folded(cell[i]) == 'k' &&
            wide::Folded(cell[i + 1]) == 'b')
            marks.unitAt = i;
    }
    return marks;
}

} // namespace korvid
