#pragma once

#include "ByteGroups.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvid {

// What a cell holds, told by the characters in it: the first kind that applies wins.
enum class CellKind : unsigned {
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

// What a cell of at most `Groups` groups of bytes holds, and where its text lies once the white
// space around it is trimmed.
struct ShortCell {
    CellKind kind = CellKind::None;
    std::size_t first = 0;  // the first byte that is not white space
    std::size_t end = 0;    // one past the last byte that is not white space
    std::size_t unitAt = 0; // where "KB" begins, for a volume
};

// The kind of a cell of at most 16 x `Groups` bytes at `text`, worked out from byte masks of the
// whole cell without a branch: the kinds of a saved page's cells come in no order a processor could
// guess, so the only branch left is the caller's one dispatch on the kind. At least 16 x `Groups`
// bytes from `text` must be readable; those past the cell are masked off.
template <std::size_t Groups>
[[gnu::always_inline]] inline ShortCell ShortCellOf(const char* text, std::size_t length) {
    static_assert(Groups == 1 || Groups == 2);
    const auto over = [text](auto test) {
        std::uint32_t mask = 0;
        for (std::size_t group = 0; group < Groups; ++group)
            mask |= static_cast<std::uint32_t>(test(text + group * bytes::kGroup)) << (group * bytes::kGroup);
        return mask;
    };
    const auto inCell = static_cast<std::uint32_t>((std::uint64_t{1} << length) - 1);
    const std::uint32_t filled = ~over(bytes::SpaceMaskOf) & inCell;
    const std::uint32_t fullStops = over([](const char* at) { return bytes::MaskOf(at, '.'); }) & inCell;
    const std::uint32_t colons = over([](const char* at) { return bytes::MaskOf(at, ':'); }) & inCell;
    const std::uint32_t pluses = over([](const char* at) { return bytes::MaskOf(at, '+'); }) & inCell;
    // Bit i: a K at i and a B right after it, both in the cell.
    const std::uint32_t units = over([](const char* at) { return bytes::LetterMaskOf(at, 'k'); }) &
                                (over([](const char* at) { return bytes::LetterMaskOf(at, 'b'); }) >> 1) &
                                (inCell >> 1);
    // The first kind that applies wins (see KindOf); white space holds none of these bytes, so a
    // blank cell comes out as None.
    const unsigned isDate = fullStops != 0;
    const unsigned isTime = (colons != 0) & (pluses == 0) & (isDate ^ 1u);
    const unsigned isVolume = (units != 0) & ((isDate | isTime) ^ 1u);
    static_assert(static_cast<unsigned>(CellKind::Date) == 1 && static_cast<unsigned>(CellKind::Time) == 2 &&
                  static_cast<unsigned>(CellKind::Volume) == 3);
    ShortCell cell;
    cell.kind = static_cast<CellKind>(isDate | (isTime << 1) | (isVolume * 3));
    // Bit 31 stands in for an empty mask, so the counts need no test (only a None cell has one).
    cell.first = static_cast<std::size_t>(std::countr_zero(filled | 0x8000'0000u));
    cell.end = static_cast<std::size_t>(32 - std::countl_zero(filled | 1u));
    cell.unitAt = static_cast<std::size_t>(std::countr_zero(units | 0x8000'0000u));
    return cell;
}

} // namespace korvid
