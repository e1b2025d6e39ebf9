// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanBuffer.h"

#include <cstring>

namespace korvid {

char* ScanBuffer::Room(std::size_t length) {
    const std::size_t needed = m_size + length + kPadding;
    if (m_bytes.size() < needed)
        m_bytes.resize(needed); // new bytes are zeroed: the padding is never read uninitialised
    return m_bytes.data() + m_size;
}

void ScanBuffer::DropFront(std::size_t length) {
    std::memmove(m_bytes.data(), m_bytes.data() + length, m_size - length);
    m_size -= length;
}

} // namespace korvid
