// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvid {

// The scanner's running text: bytes are added at the back and dropped from the front. It keeps an
// index of the places where a "<TD" begins, in any letter case, written with the wide compares as
// each block arrives: walking it costs a few instructions per cell, whatever lies between them.
// At least kPadding readable bytes follow the text at all times, so that the scanner's wide loads
// never leave the allocation.
class ScanBuffer {
public:
    static constexpr std::size_t kPadding = 128;
    static constexpr std::size_t kCellStartLength = 3; // "<TD"

    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

    // Room for `length` more bytes right after the text. The pointer stays valid until the next
    // call that changes the buffer.
    char* Room(std::size_t length);
    // Takes `length` bytes written into Room() as part of the text, and indexes the "<TD" that now
    // lie wholly in it with `tests` (see wide/ByteTests.h).
    template <typename Bytes> void Grow(std::size_t length, const Bytes& tests) {
        if (length == 0)
            return;
        // One that began in the last 2 bytes of the old text is marked now.
        const std::size_t first = WholeStarts() / 64;
        m_size += length;
        const std::size_t words = Words();
        if (m_starts.size() < words)
            m_starts.resize(words);
        for (std::size_t word = first; word < words; ++word)
            m_starts[word] = tests.CellStartsOf(m_bytes.data() + word * 64);
        ClearStartsPastTheText();
    }
    // Drops the first bytes of the text, at most `length` of them and a multiple of 64, so that the
    // index moves by whole words. Returns how many were dropped.
    std::size_t DropFront(std::size_t length);

    // The number of words of the index.
    std::size_t Words() const { return (m_size + 63) / 64; }
    // Bit i % 64 of word i / 64 tells whether a "<TD" begins at byte i of the text. Only those that
    // lie wholly in the text are marked; the last word's bits past them are 0.
    const std::uint64_t* CellStarts() const { return m_starts.data(); }

private:
    // Where the last place that a whole "<TD" may begin ends.
    std::size_t WholeStarts() const { return m_size >= kCellStartLength - 1 ? m_size - (kCellStartLength - 1) : 0; }
    // Places whose "<TD" would run past the text are not marked: the bytes there are not text.
    void ClearStartsPastTheText();

    std::vector<char> m_bytes = std::vector<char>(kPadding); // m_size bytes of text, then padding
    std::size_t m_size = 0;
    std::vector<std::uint64_t> m_starts;
};

} // namespace korvid
