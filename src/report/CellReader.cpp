// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellReader.h"

#include "report/CellKind.h"

#include <cstring>

namespace korvid {

void CellReader::RememberedCell::Remember(const char* cell, std::size_t cellLength) {
    if (cellLength > kMaxLength) {
        length = kNothing;
        return;
    }
    // The cell lies in padded room, so a copy of fixed size can be taken: one move, no call.
    std::memcpy(text.data(), cell, kMaxLength);
    length = cellLength;
}

bool CellReader::ReadLong(const char* text, std::size_t length) {
    // Sixteen bytes at each end tell how much to trim; only a longer run is walked.
    const char* textEnd = text + length;
    while (text < textEnd) {
        const auto rest = static_cast<std::size_t>(textEnd - text);
        const unsigned leading = ~bytes::SpaceMaskOf(text) & bytes::LowBits(std::min(rest, bytes::kGroup));
        if (leading != 0) {
            text += __builtin_ctz(leading);
            break;
        }
        text += std::min(rest, bytes::kGroup);
    }
    while (textEnd > text) {
        const std::size_t groupLength = std::min(static_cast<std::size_t>(textEnd - text), bytes::kGroup);
        const char* const group = textEnd - groupLength;
        const unsigned trailing = ~bytes::SpaceMaskOf(group) & bytes::LowBits(groupLength);
        if (trailing != 0) {
            textEnd = group + (32 - __builtin_clz(trailing));
            break;
        }
        textEnd = group;
    }
    length = static_cast<std::size_t>(textEnd - text);
    if (length == 0)
        return false; // nothing but white space: no kind applies
    if (length <= kShortCell)
        return ReadShort(text, length, bytes::SixteenTwice{});
    const CellMarks marks = MarksOf(text, length);
    switch (KindOf(marks)) {
    case CellKind::Date:
        ReadDate(text, length);
        return false;
    case CellKind::Time:
        ReadTime(text, length);
        return false;
    case CellKind::Volume:
        ReadVolume(text, marks.unitAt);
        return true;
    case CellKind::None:
        return false;
    }
    return false;
}

void CellReader::ReadUnusualDate(const char* text, std::size_t length) {
    if (const auto date = DateOfDateCell(std::string_view(text, length)))
        SetDate(*date, text, length);
    else
        m_refusedDateCell.Remember(text, length);
}

void CellReader::ReadUnusualTime(const char* text, std::size_t length) {
    if (const auto time = TimeOfTimeCell(std::string_view(text, length)))
        SetTime(*time);
}

void CellReader::SetDate(const CellDate& date, const char* text, std::size_t length) {
    m_current.hasDate = true;
    m_current.day = date.day;
    m_current.month = date.month;
    m_current.year = date.year;
    m_dateCell.Remember(text, length);
}

} // namespace korvid
