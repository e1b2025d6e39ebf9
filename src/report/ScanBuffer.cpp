#include "ScanBuffer.h"

#include "ByteGroups.h"

#include <algorithm>
#include <cstring>

namespace korvid {

char* ScanBuffer::Room(std::size_t length) {
    const std::size_t needed = m_size + length + kPadding;
    if (m_bytes.size() < needed)
        m_bytes.resize(needed); // new bytes are zeroed: the padding is never read uninitialised
    return m_bytes.data() + m_size;
}

void ScanBuffer::Grow(std::size_t length) {
    std::vector<std::uint64_t> signs((length + 63) / 64);
    IndexLessThanSigns(m_bytes.data() + m_size, length, signs.data());
    Grow(length, signs.data());
}

void ScanBuffer::Grow(std::size_t length, const std::uint64_t* signs) {
    if (length == 0)
        return;
    const std::size_t start = m_size;
    m_size += length;
    const std::size_t words = (m_size + 63) / 64;
    m_lessThan.resize(std::max(m_lessThan.size(), words));
    const std::size_t first = start / 64;
    const unsigned shift = start % 64;
    // The word the old text ends in keeps its bits below `shift`; the rest comes from `signs`.
    m_lessThan[first] &= shift == 0 ? 0 : ~(~std::uint64_t{0} << shift);
    std::fill(m_lessThan.begin() + static_cast<std::ptrdiff_t>(first) + 1,
              m_lessThan.begin() + static_cast<std::ptrdiff_t>(words), 0);
    for (std::size_t i = 0; i < (length + 63) / 64; ++i) {
        m_lessThan[first + i] |= signs[i] << shift;
        if (shift != 0 && first + i + 1 < words)
            m_lessThan[first + i + 1] |= signs[i] >> (64 - shift);
    }
}

void ScanBuffer::IndexLessThanSigns(const char* text, std::size_t length, std::uint64_t* signs) {
    // Each word of the index from four sixteen-byte tests, written once.
    std::size_t word = 0;
    for (; (word + 1) * 64 <= length; ++word) {
        const char* const at = text + word * 64;
        signs[word] = std::uint64_t{bytes::MaskOf(at, '<')} | std::uint64_t{bytes::MaskOf(at + 16, '<')} << 16 |
                      std::uint64_t{bytes::MaskOf(at + 32, '<')} << 32 |
                      std::uint64_t{bytes::MaskOf(at + 48, '<')} << 48;
    }
    // The last bytes one by one: nothing past the text is read.
    if (word * 64 < length) {
        std::uint64_t last = 0;
        for (std::size_t i = word * 64; i < length; ++i)
            last |= std::uint64_t{text[i] == '<'} << (i % 64);
        signs[word] = last;
    }
}

std::size_t ScanBuffer::DropFront(std::size_t length) {
    // Whole words of the index move with the text.
    const std::size_t dropped = std::min(length, m_size) / 64 * 64;
    if (dropped == 0)
        return 0;
    std::memmove(m_bytes.data(), m_bytes.data() + dropped, m_size - dropped);
    const std::size_t words = (m_size + 63) / 64;
    std::memmove(m_lessThan.data(), m_lessThan.data() + dropped / 64, (words - dropped / 64) * sizeof(std::uint64_t));
    m_size -= dropped;
    return dropped;
}

} // namespace korvid
