#pragma once

// Byte tests sixteen bytes at a time for the report scanner's inner loops. Every function here may
// read up to 15 bytes past the end it is given: callers keep that much readable padding after
// their text (see ScanBuffer). SSE2 is part of every x86-64 processor; elsewhere a plain loop
// gives the same answers.

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvid::bytes {

constexpr std::size_t kGroup = 16;

// Bit i is set when byte i of the 16 bytes at `at` equals `c`.
inline unsigned MaskOf(const char* at, char c) {
#if defined(__SSE2__)
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(group, _mm_set1_epi8(c))));
#else
    unsigned mask = 0;
    for (std::size_t i = 0; i < kGroup; ++i)
        mask |= static_cast<unsigned>(at[i] == c) << i;
    return mask;
#endif
}

// The low `length` bits set, for length 0 to 16.
constexpr unsigned LowBits(std::size_t length) {
    return (1u << length) - 1u;
}

// Whether the `length` bytes (at most 16) at `a` and at `b` are equal.
inline bool EqualUpTo16(const char* a, const char* b, std::size_t length) {
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
    return (differ & LowBits(length)) == 0;
#else
    return std::memcmp(a, b, length) == 0;
#endif
}

// Bit i is set when byte i of the 16 bytes at `at` is white space of the C locale: a space, or a
// tab, line feed, vertical tab, form feed or carriage return (9 to 13).
inline unsigned SpaceMaskOf(const char* at) {
#if defined(__SSE2__)
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i fromTab = _mm_sub_epi8(group, _mm_set1_epi8('\t'));
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab);
    const __m128i spaces = _mm_cmpeq_epi8(group, _mm_set1_epi8(' '));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(controls, spaces)));
#else
    unsigned mask = 0;
    for (std::size_t i = 0; i < kGroup; ++i)
        mask |= static_cast<unsigned>(at[i] == ' ' || (at[i] >= '\t' && at[i] <= '\r')) << i;
    return mask;
#endif
}

// Bit i is set when byte i of the 16 bytes at `at` is the ASCII letter `lower` in either case.
inline unsigned LetterMaskOf(const char* at, char lower) {
#if defined(__SSE2__)
    // Setting bit 5 folds upper-case letters onto lower-case ones; no other byte lands on a letter.
    const __m128i group = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _mm_set1_epi8(0x20));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(group, _mm_set1_epi8(lower))));
#else
    unsigned mask = 0;
    for (std::size_t i = 0; i < kGroup; ++i)
        mask |= static_cast<unsigned>((at[i] | 0x20) == lower) << i;
    return mask;
#endif
}

} // namespace korvid::bytes
