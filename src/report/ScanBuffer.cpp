// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanBuffer.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Processors of the x86-64 family may have AVX2; the compiler builds that path whatever the baseline.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVID_HAS_AVX2_PATH 1
#include <immintrin.h>
#else
#define KORVID_HAS_AVX2_PATH 0
#endif

namespace korvid {

namespace {

// An opening tag begins at byte i when byte i is '<', bytes i + 1 and i + 2 are T and D in either
// case, and byte i + 3 is '>' or a space. Setting bit 5 folds a capital onto its small letter and
// lands no other byte on one.
bool BeginsCellStart(const char* at) {
    return at[0] == '<' && (at[1] | 0x20) == 't' && (at[2] | 0x20) == 'd' && (at[3] == '>' || at[3] == ' ');
}

#if defined(__SSE2__)
// The same test for the sixteen places from `at`, one bit each.
unsigned CellStartsOfSixteen(const char* at) {
    const auto load = [at](int offset) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset)); };
    const __m128i fold = _mm_set1_epi8(0x20);
    const __m128i third = load(3);
    const __m128i lessThan = _mm_cmpeq_epi8(load(0), _mm_set1_epi8('<'));
    const __m128i t = _mm_cmpeq_epi8(_mm_or_si128(load(1), fold), _mm_set1_epi8('t'));
    const __m128i d = _mm_cmpeq_epi8(_mm_or_si128(load(2), fold), _mm_set1_epi8('d'));
    const __m128i close =
        _mm_or_si128(_mm_cmpeq_epi8(third, _mm_set1_epi8('>')), _mm_cmpeq_epi8(third, _mm_set1_epi8(' ')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(lessThan, t), _mm_and_si128(d, close))));
}
#endif

#if KORVID_HAS_AVX2_PATH
// Every byte of a report passes through this index once: 32 places a compare halve the work.
__attribute__((target("avx2"))) std::uint32_t CellStartsOfThirtyTwo(const char* at) {
    const __m256i fold = _mm256_set1_epi8(0x20);
    const __m256i third = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 3));
    const __m256i lessThan =
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), _mm256_set1_epi8('<'));
    const __m256i t = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1)), fold), _mm256_set1_epi8('t'));
    const __m256i d = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 2)), fold), _mm256_set1_epi8('d'));
    const __m256i close = _mm256_or_si256(_mm256_cmpeq_epi8(third, _mm256_set1_epi8('>')),
                                          _mm256_cmpeq_epi8(third, _mm256_set1_epi8(' ')));
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_and_si256(lessThan, t), _mm256_and_si256(d, close))));
}

__attribute__((target("avx2"))) void IndexCellStartsThirtyTwoAtATime(const char* text, std::size_t words,
                                                                     std::uint64_t* starts) {
    for (std::size_t word = 0; word < words; ++word) {
        const char* const at = text + word * 64;
        starts[word] = std::uint64_t{CellStartsOfThirtyTwo(at)} | std::uint64_t{CellStartsOfThirtyTwo(at + 32)} << 32;
    }
}
#endif

// The bits of positions `from` and later, in the word that begins at `wordStart`.
std::uint64_t BitsFrom(std::size_t wordStart, std::size_t from) {
    if (from <= wordStart)
        return ~std::uint64_t{0};
    return from - wordStart >= 64 ? 0 : ~std::uint64_t{0} << (from - wordStart);
}

} // namespace

char* ScanBuffer::Room(std::size_t length) {
    const std::size_t needed = m_size + length + kPadding;
    if (m_bytes.size() < needed)
        m_bytes.resize(needed); // new bytes are zeroed: the padding is never read uninitialised
    return m_bytes.data() + m_size;
}

void ScanBuffer::Grow(std::size_t length) {
    if (length == 0)
        return;
    // A tag is 4 bytes long: one that began in the last 3 bytes of the old text is marked now.
    constexpr std::size_t kTagLength = 4;
    const std::size_t first = (m_size >= kTagLength - 1 ? m_size - (kTagLength - 1) : 0) / 64;
    m_size += length;
    const std::size_t words = Words();
    if (m_starts.size() < words)
        m_starts.resize(words);
    IndexCellStarts(m_bytes.data() + first * 64, words - first, m_starts.data() + first);
    // Places whose tag would run past the text are not marked: the bytes there are not text.
    const std::size_t whole = m_size >= kTagLength - 1 ? m_size - (kTagLength - 1) : 0;
    for (std::size_t word = whole / 64; word < words; ++word)
        m_starts[word] &= ~BitsFrom(word * 64, whole);
}

void ScanBuffer::IndexCellStarts(const char* text, std::size_t words, std::uint64_t* starts) {
#if KORVID_HAS_AVX2_PATH
    // Checked once: the processor does not change while the program runs.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        IndexCellStartsThirtyTwoAtATime(text, words, starts);
        return;
    }
#endif
#if defined(__SSE2__)
    for (std::size_t word = 0; word < words; ++word) {
        const char* const at = text + word * 64;
        starts[word] = std::uint64_t{CellStartsOfSixteen(at)} | std::uint64_t{CellStartsOfSixteen(at + 16)} << 16 |
                       std::uint64_t{CellStartsOfSixteen(at + 32)} << 32 |
                       std::uint64_t{CellStartsOfSixteen(at + 48)} << 48;
    }
#else
    IndexCellStartsPlainly(text, words, starts);
#endif
}

void ScanBuffer::IndexCellStartsPlainly(const char* text, std::size_t words, std::uint64_t* starts) {
    for (std::size_t word = 0; word < words; ++word) {
        starts[word] = 0;
        for (std::size_t i = 0; i < 64; ++i)
            starts[word] |= std::uint64_t{BeginsCellStart(text + word * 64 + i)} << i;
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
