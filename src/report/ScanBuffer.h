// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace korvid {

// The scanner's running text: bytes are added at the back and dropped from the front. At least
// kPadding readable bytes follow the text at all times, so that the scanner's wide loads never
// leave the allocation.
class ScanBuffer {
public:
    static constexpr std::size_t kPadding = 128;

    const char* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

    // Room for `length` more bytes right after the text. The pointer stays valid until the next
    // call that changes the buffer.
    char* Room(std::size_t length);
    // Takes `length` bytes written into Room() as part of the text.
    void Grow(std::size_t length) { m_size += length; }
    // Drops the first `length` bytes of the text.
    void DropFront(std::size_t length);

private:
    std::vector<char> m_bytes = std::vector<char>(kPadding); // m_size bytes of text, then padding
    std::size_t m_size = 0;
};

} // namespace korvid
