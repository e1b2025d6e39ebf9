// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace korvid {

// The text of each 5000-byte chunk of the file ends at its first zero byte, wherever the blocks of
// reading begin and end.
class ZeroByteCut {
public:
    // The report is read in chunks of this size, and each counts only up to its first zero byte.
    static constexpr std::size_t kChunkSize = 5000;

    // Cuts the next `length` bytes of the file, at `text`, closing the gaps. Returns how many are left.
    std::size_t Keep(char* text, std::size_t length) {
        if (!m_skipping && !std::memchr(text, 0, length)) {
            m_offsetInChunk = (m_offsetInChunk + length) % kChunkSize;
            return length;
        }
        std::size_t kept = 0;
        for (std::size_t offset = 0; offset < length;) {
            const std::size_t piece = std::min(kChunkSize - m_offsetInChunk, length - offset);
            if (!m_skipping) {
                const void* zero = std::memchr(text + offset, 0, piece);
                const std::size_t textLength =
                    zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - (text + offset)) : piece;
                std::memmove(text + kept, text + offset, textLength);
                kept += textLength;
                m_skipping = zero != nullptr;
            }
            offset += piece;
            m_offsetInChunk = (m_offsetInChunk + piece) % kChunkSize;
            if (m_offsetInChunk == 0)
                m_skipping = false;
        }
        return kept;
    }

private:
    std::size_t m_offsetInChunk = 0;
    bool m_skipping = false; // a zero byte was met in the current chunk
};

} // namespace korvid
