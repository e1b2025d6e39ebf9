// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanBuffer.h"

#include <algorithm>
#include <cstring>

namespace korvid {

char* ScanBuffer::Room(std::size_t length) {
    const std::size_t needed = m_size + length + kPadding;
    if (m_bytes.size() < needed)
        m_bytes.resize(needed); // new bytes are zeroed: the padding is never read uninitialised
    return m_bytes.data() + m_size;
}

void ScanBuffer::ClearStartsPastTheText() {
    const std::size_t whole = WholeStarts();
    for (std::size_t word = whole / 64; word < Words(); ++word) {
        const std::size_t from = word * 64;
        m_starts[word] &= whole <= from ? 0 : whole - from >= 64 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} << (whole - from));
    }
}

std::size_t ScanBuffer::DropFront(std::size_t length) {
    // Whole words of the index move with the text.
    const std::size_t dropped = std::min(length, m_size) / 64 * 64;
    if (dropped == 0)
        return 0;
    std::memmove(m_bytes.data(), m_bytes.data() + dropped, m_size - dropped);
    std::memmove(m_starts.data(), m_starts.data() + dropped / 64, (Words() - dropped / 64) * sizeof(std::uint64_t));
    m_size -= dropped;
    return dropped;
}

} // namespace korvid
