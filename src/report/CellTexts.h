// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvid {

// The texts of the cells found in one stretch of a report, in file order, packed one after the
// other, so that one thread can find cells while another reads them. Each text follows its length
// in one byte (a longer one in nine), so that nearly every cell costs its own bytes and one more:
// what the other thread's processor must fetch. At least kPadding readable bytes follow every text,
// as the classifier's 32-byte loads need.
class CellTexts {
public:
    static constexpr std::size_t kPadding = 64;
    static constexpr std::size_t kShortCell = 32;

    // Adds the `length` bytes at `text`, after which at least kShortCell more bytes must be readable.
    void Add(const char* text, std::size_t length) {
        const std::size_t needed = m_size + kLongLength + length + kPadding;
        if (m_bytes.size() < needed) [[unlikely]]
            m_bytes.resize(std::max(needed, m_bytes.size() * 2)); // zeroed: padding never uninitialised
        char* at = m_bytes.data() + m_size;
        if (length < kLongMark) [[likely]] {
            *at++ = static_cast<char>(length);
            m_size += 1 + length;
        } else {
            *at++ = static_cast<char>(kLongMark);
            std::memcpy(at, &length, sizeof length);
            at += sizeof length;
            m_size += kLongLength + length;
        }
        // Nearly every cell is short: one copy of fixed size needs no call and no loop.
        if (length <= kShortCell)
            std::memcpy(at, text, kShortCell);
        else
            std::memcpy(at, text, length);
    }

    // Forgets the texts, keeping the room unless a cell of unusual length made it large.
    void Clear() {
        m_size = 0;
        if (m_bytes.size() > kKeptRoom)
            std::vector<char>().swap(m_bytes);
    }

    bool empty() const { return m_size == 0; }

    // Calls `visit` with (text, textEnd) of each cell in turn.
    template <typename Visit> void ForEach(Visit&& visit) const {
        const char* at = m_bytes.data();
        const char* const end = at + m_size;
        while (at < end) {
            std::size_t length = static_cast<unsigned char>(*at++);
            if (length == kLongMark) [[unlikely]] {
                std::memcpy(&length, at, sizeof length);
                at += sizeof length;
            }
            visit(at, at + length);
            at += length;
        }
    }

private:
    // Room for the cells of a few hundred kilobytes of report; kept from one stretch to the next.
    static constexpr std::size_t kKeptRoom = std::size_t{1} << 20;
    // A length byte of this value says that the length follows in the next eight.
    static constexpr std::size_t kLongMark = 255;
    static constexpr std::size_t kLongLength = 1 + sizeof(std::size_t);

    std::vector<char> m_bytes;
    std::size_t m_size = 0;
};

} // namespace korvid
