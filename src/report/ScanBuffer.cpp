// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanBuffer.h"

#include "ByteGroups.h"

#include <algorithm>
#include <cstring>

// Processors of the x86-64 family may have AVX2; the compiler builds that path whatever the baseline.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVID_HAS_AVX2_PATH 1
#else
#define KORVID_HAS_AVX2_PATH 0
#endif

#if KORVID_HAS_AVX2_PATH
#include <immintrin.h>
#endif

namespace korvid {

#if KORVID_HAS_AVX2_PATH
namespace {

// Every text the scanner reads passes through this index once: two 32-byte compares a word halve
// the work of four 16-byte ones on the processors that have them.
__attribute__((target("avx2"))) void IndexLessThanSignsThirtyTwoAtATime(const char* text, std::size_t words,
                                                                        std::uint64_t* signs) {
    const __m256i lessThan = _mm256_set1_epi8('<');
    for (std::size_t word = 0; word < words; ++word) {
        const char* const at = text + word * 64;
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
        const auto lowSigns = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, lessThan)));
        const auto highSigns = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, lessThan)));
        signs[word] = std::uint64_t{lowSigns} | std::uint64_t{highSigns} << 32;
    }
}

} // namespace
#endif

char* ScanBuffer::Room(std::size_t length) {
    const std::size_t needed = m_size + length + kPadding;
    if (m_bytes.size() < needed)
        m_bytes.resize(needed); // new bytes are zeroed: the padding is never read uninitialised
    return m_bytes.data() + m_size;
}

void ScanBuffer::Grow(std::size_t length) {
    if (length == 0)
        return;
    // The index is written straight from the text, whole words at a time: the word the old text
    // ends in is indexed again, as its bytes are all still here.
    const std::size_t first = m_size / 64;
    m_size += length;
    const std::size_t words = (m_size + 63) / 64;
    if (m_lessThan.size() < words)
        m_lessThan.resize(words);
    IndexLessThanSigns(m_bytes.data() + first * 64, words - first, m_lessThan.data() + first);
    // The last word read into the padding: bytes there are not text.
    if (m_size % 64 != 0)
        m_lessThan[words - 1] &= ~(~std::uint64_t{0} << (m_size % 64));
}

void ScanBuffer::IndexLessThanSigns(const char* text, std::size_t words, std::uint64_t* signs) {
#if KORVID_HAS_AVX2_PATH
    // Checked once: the processor does not change while the program runs.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        IndexLessThanSignsThirtyTwoAtATime(text, words, signs);
        return;
    }
#endif
    for (std::size_t word = 0; word < words; ++word)
        signs[word] = bytes::MaskOf64(text + word * 64, '<');
}

void ScanBuffer::IndexLessThanSignsPlainly(const char* text, std::size_t words, std::uint64_t* signs) {
    for (std::size_t word = 0; word < words; ++word) {
        signs[word] = 0;
        for (std::size_t i = 0; i < 64; ++i)
            signs[word] |= std::uint64_t{text[word * 64 + i] == '<'} << i;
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
