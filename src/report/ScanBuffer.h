// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvid {

// The scanner's running text: bytes are added at the back and dropped from the front. It keeps an
// index of the places where a cell's opening tag may begin, "<TD>" or "<TD " in any letter case:
// walking it costs a few instructions per cell, whatever lies between the cells.
// At least kPadding readable bytes follow the text at all times, so that the scanner's wide loads
// never leave the allocation.
class ScanBuffer {
public:
    static constexpr std::size_t kPadding = 128;

    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

    // Room for `length` more bytes right after the text. The pointer stays valid until the next
    // call that changes the buffer.
    char* Room(std::size_t length);
    // Takes `length` bytes written into Room() as part of the text, and indexes the opening tags
    // that now lie wholly in it.
    void Grow(std::size_t length);
    // Forgets the whole text, keeping the room it took.
    void Clear() { m_size = 0; }
    // Drops the first bytes of the text, at most `length` of them and a multiple of 64, so that the
    // index moves by whole words. Returns how many were dropped.
    std::size_t DropFront(std::size_t length);

    // The number of words of the index.
    std::size_t Words() const { return (m_size + 63) / 64; }
    // Bit i % 64 of word i / 64 tells whether a "<TD>" or "<TD " begins at byte i of the text. Only
    // tags that lie wholly in the text are marked; the last word's bits past them are 0.
    const std::uint64_t* CellStarts() const { return m_starts.data(); }

    // Indexes the opening tags that begin in the 64 * `words` bytes at `text` into `words` words,
    // reading up to 3 bytes past them. Uses the widest compares the processor has.
    static void IndexCellStarts(const char* text, std::size_t words, std::uint64_t* starts);
    // The same, one byte at a time: the meaning of the above, for tests.
    static void IndexCellStartsPlainly(const char* text, std::size_t words, std::uint64_t* starts);

private:
    std::vector<char> m_bytes = std::vector<char>(kPadding); // m_size bytes of text, then padding
    std::size_t m_size = 0;
    std::vector<std::uint64_t> m_starts;
};

} // namespace korvid
