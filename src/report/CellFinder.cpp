// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellFinder.h"

#include <algorithm>

namespace korvid {

CellFinder::CellEnd CellFinder::FindEnd(std::size_t from, bool table) const {
    const char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    // Every token begins with '<': only those places are compared, 64 bytes at a time.
    for (std::size_t window = from; window < size; window += 64) {
        for (std::uint64_t signs = LessThanSignsFrom(window); signs != 0; signs &= signs - 1) {
            const std::size_t at = window + static_cast<std::size_t>(std::countr_zero(signs));
            if (at + kCellEnd.size() <= size && kCellEnd.IsAt(text + at))
                return {true, at, 0, table};
            if (at + kNestedTable.size() > size)
                return {false, 0, at, table}; // may still begin either token once more text arrives
            table = table || kNestedTable.IsAt(text + at);
        }
    }
    return {false, 0, std::max(from, size), table};
}

std::size_t CellFinder::TagBeginningAtTheEnd() const {
    static constexpr std::string_view kTagStart = "<td";
    const char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    for (std::size_t length = std::min(size, kMarkedTagLength - 1); length > 0; --length) {
        const char* const tail = text + size - length;
        bool begins = true;
        for (std::size_t i = 0; i < length; ++i)
            begins = begins && (i == 0 ? tail[i] == '<' : (tail[i] | 0x20) == kTagStart[i]);
        if (begins)
            return length;
    }
    return 0;
}

void CellFinder::DropConsumedText() {
    const auto consumed = static_cast<std::size_t>(Front() - m_bufferStart);
    if (consumed == 0 || consumed * 2 < m_buffer.size())
        return;
    m_bufferStart += m_buffer.DropFront(consumed);
}

} // namespace korvid
