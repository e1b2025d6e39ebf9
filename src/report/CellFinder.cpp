// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellFinder.h"

namespace korvid {

void CellFinder::DropConsumedText() {
    const auto consumed = static_cast<std::size_t>(Front() - m_bufferStart);
    if (consumed == 0 || consumed * 2 < m_buffer.size())
        return;
    m_bufferStart += m_buffer.DropFront(consumed);
}

} // namespace korvid
