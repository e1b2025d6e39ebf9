// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvid {

// The scanner's running text: bytes are added at the back and dropped from the front. It keeps an
// index of where the text holds a '<', since every token the scanner looks for begins with one:
// walking that index costs a few instructions per '<', whatever lies between them.
// At least kPadding readable bytes follow the text at all times, so that the scanner's sixteen-byte
// loads never leave the allocation.
class ScanBuffer {
public:
    static constexpr std::size_t kPadding = 64;
    static constexpr std::size_t kNone = SIZE_MAX;

    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

    // Room for `length` more bytes right after the text. The pointer stays valid until the next
    // call that changes the buffer.
    char* Room(std::size_t length);
    // Takes `length` bytes written into Room() as part of the text, and indexes their '<' signs.
    void Grow(std::size_t length);

    // Indexes the '<' signs of the 64 * `words` bytes at `text` into `words` words: bit i % 64 of
    // word i / 64 tells whether byte i is one. Uses the widest compares the processor has.
    static void IndexLessThanSigns(const char* text, std::size_t words, std::uint64_t* signs);
    // The same, one byte at a time: the meaning of the above, for tests.
    static void IndexLessThanSignsPlainly(const char* text, std::size_t words, std::uint64_t* signs);
    // Drops the first bytes of the text, at most `length` of them and a multiple of 64, so that the
    // index moves by whole words. Returns how many were dropped.
    std::size_t DropFront(std::size_t length);

    // The positions of '<' in the text from a given position on, in order.
    class LessThanSigns {
    public:
        LessThanSigns(const ScanBuffer& buffer, std::size_t from)
            : m_words(buffer.m_lessThan.data()), m_indexEnd((buffer.m_size + 63) / 64 * 64) {
            Seek(from);
        }

        // Continues at `from`: the next answer is the first '<' at or after it.
        void Seek(std::size_t from) {
            m_wordStart = from / 64 * 64;
            m_bits = m_wordStart < m_indexEnd ? m_words[from / 64] & (~std::uint64_t{0} << (from % 64)) : 0;
        }

        // The position of the next '<', or kNone when the text holds no further one.
        std::size_t Next() { return NextBefore(kNone); }

        // The same, but looking no further than `limit`: a '<' at or after it is left for later.
        std::size_t NextBefore(std::size_t limit) {
            while (m_bits == 0) {
                const std::size_t next = m_wordStart + 64;
                if (next >= m_indexEnd || next >= limit)
                    return kNone;
                m_wordStart = next;
                m_bits = m_words[next / 64];
            }
            // Counted in 32 bits: a count below 64 needs no widening to add to a position.
            const std::size_t position = m_wordStart + static_cast<unsigned>(__builtin_ctzll(m_bits));
            if (position >= limit)
                return kNone;
            m_bits &= m_bits - 1;
            return position;
        }

    private:
        const std::uint64_t* m_words;
        std::size_t m_indexEnd;      // the position after the index's last word
        std::size_t m_wordStart = 0; // the position of the current word's first byte
        std::uint64_t m_bits = 0;    // the current word's signs not yet handed out
    };

private:
    std::vector<char> m_bytes = std::vector<char>(kPadding); // m_size bytes of text, then padding
    std::size_t m_size = 0;
    // Bit i % 64 of word i / 64 tells whether byte i of the text is a '<'; bits past the text are 0.
    std::vector<std::uint64_t> m_lessThan;
};

} // namespace korvid
