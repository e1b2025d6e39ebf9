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
// other, so that one thread can find cells while another reads them. At least kPadding readable
// bytes follow every text, as the classifier's sixteen-byte loads need.
class CellTexts {
public:
    static constexpr std::size_t kPadding = 64;
    static constexpr std::size_t kShortCell = 32;

    // Adds the `length` bytes at `text`, after which at least kShortCell more bytes must be readable.
    void Add(const char* text, std::size_t length) {
        const std::size_t needed = m_size + sizeof length + length + kPadding;
        if (m_bytes.size() < needed)
            m_bytes.resize(std::max(needed, m_bytes.size() * 2)); // zeroed: padding never uninitialised
        char* const at = m_bytes.data() + m_size;
        std::memcpy(at, &length, sizeof length);
        // Nearly every cell is short: one copy of fixed size needs no call and no loop.
        if (length <= kShortCell)
            std::memcpy(at + sizeof length, text, kShortCell);
        else
            std::memcpy(at + sizeof length, text, length);
        m_size += sizeof length + length;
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
            std::size_t length;
            std::memcpy(&length, at, sizeof length);
            at += sizeof length;
            visit(at, at + length);
            at += length;
        }
    }

private:
    // Room for the cells of a few hundred kilobytes of report; kept from one stretch to the next.
    static constexpr std::size_t kKeptRoom = std::size_t{1} << 20;

    std::vector<char> m_bytes;
    std::size_t m_size = 0;
};

} // namespace korvid
