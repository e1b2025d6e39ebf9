// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellFinder.h"

namespace korvid {

void CellFinder::DropConsumedText() {
    const auto consumed = static_cast<std::size_t>(Front() - m_bufferStart);
    // Moved only once it is at least half the text: each byte is moved a bounded number of times.
    if (consumed == 0 || consumed * 2 < m_buffer.size())
        return;
    m_buffer.DropFront(consumed);
    m_bufferStart += consumed;
}

} // namespace korvid
