// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Byte tests sixteen bytes at a time for the report scanner's inner loops. Every function here may
// read up to 15 bytes past the end it is given: callers keep that much readable padding after
// their text (see ScanBuffer). SSE2 is part of every x86-64 processor; elsewhere the plain loops
// in bytes::plain give the same answers (and tests compare the two).

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvid::bytes {

constexpr std::size_t kGroup = 16;

// The low `length` bits set, for length 0 to 16.
constexpr unsigned LowBits(std::size_t length) {
    return (1u << length) - 1u;
}

// The C locale's white space: a space, or a tab, line feed, vertical tab, form feed or carriage
// return (9 to 13).
constexpr bool IsSpace(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

constexpr bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// One byte at a time: the meaning of each test below, for processors without SSE2 and for tests.
namespace plain {

template <typename Test> unsigned MaskWhere(const char* at, Test test) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < kGroup; ++i)
        mask |= static_cast<unsigned>(test(at[i])) << i;
    return mask;
}

inline unsigned MaskOf(const char* at, char c) {
    return MaskWhere(at, [c](char b) { return b == c; });
}

inline unsigned SpaceMaskOf(const char* at) {
    return MaskWhere(at, IsSpace);
}

inline unsigned DigitMaskOf(const char* at) {
    return MaskWhere(at, IsDigit);
}

inline unsigned LetterMaskOf(const char* at, char lower) {
    return MaskWhere(at, [lower](char b) { return (b | 0x20) == lower; });
}

inline bool EqualUpTo16(const char* a, const char* b, std::size_t length) {
    return std::memcmp(a, b, length) == 0;
}

inline bool EqualFolded(const char* at, const char* lower, const char* fold) {
    for (std::size_t i = 0; i < kGroup; ++i)
        if ((at[i] | fold[i]) != lower[i])
            return false;
    return true;
}

} // namespace plain

#if defined(__SSE2__)

inline __m128i GroupAt(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

inline unsigned MaskOfTrue(__m128i test) {
    return static_cast<unsigned>(_mm_movemask_epi8(test));
}

// Bit i is set when byte i of the 16 bytes at `at` equals `c`.
inline unsigned MaskOf(const char* at, char c) {
    return MaskOfTrue(_mm_cmpeq_epi8(GroupAt(at), _mm_set1_epi8(c)));
}

// Bit i is set when byte i of the 16 bytes at `at` is white space (see IsSpace).
inline unsigned SpaceMaskOf(const char* at) {
    const __m128i group = GroupAt(at);
    const __m128i fromTab = _mm_sub_epi8(group, _mm_set1_epi8('\t'));
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8('\r' - '\t')), fromTab);
    const __m128i spaces = _mm_cmpeq_epi8(group, _mm_set1_epi8(' '));
    return MaskOfTrue(_mm_or_si128(controls, spaces));
}

// Bit i is set when byte i of the 16 bytes at `at` is a digit 0 to 9.
inline unsigned DigitMaskOf(const char* at) {
    const __m128i fromZero = _mm_sub_epi8(GroupAt(at), _mm_set1_epi8('0'));
    return MaskOfTrue(_mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero));
}

// Bit i is set when byte i of the 16 bytes at `at` is the ASCII letter `lower` in either case.
inline unsigned LetterMaskOf(const char* at, char lower) {
    // Setting bit 5 folds upper-case letters onto lower-case ones; no other byte lands on a letter.
    const __m128i folded = _mm_or_si128(GroupAt(at), _mm_set1_epi8(0x20));
    return MaskOfTrue(_mm_cmpeq_epi8(folded, _mm_set1_epi8(lower)));
}

// Whether the `length` bytes (at most 16) at `a` and at `b` are equal.
inline bool EqualUpTo16(const char* a, const char* b, std::size_t length) {
    const unsigned differ = ~MaskOfTrue(_mm_cmpeq_epi8(GroupAt(a), GroupAt(b)));
    return (differ & LowBits(length)) == 0;
}

// Whether the 16 bytes at `at`, each with the bits of the same byte of `fold` set, are the 16 bytes
// at `lower`: a case-free compare where `fold` holds bit 5 at the letters.
inline bool EqualFolded(const char* at, const char* lower, const char* fold) {
    return MaskOfTrue(_mm_cmpeq_epi8(_mm_or_si128(GroupAt(at), GroupAt(fold)), GroupAt(lower))) == 0xFFFF;
}

#else

using plain::DigitMaskOf;
using plain::EqualFolded;
using plain::EqualUpTo16;
using plain::LetterMaskOf;
using plain::MaskOf;
using plain::SpaceMaskOf;

#endif

// Bit i is set when byte i of the 64 bytes at `at` equals `c`.
inline std::uint64_t MaskOf64(const char* at, char c) {
    return std::uint64_t{MaskOf(at, c)} | std::uint64_t{MaskOf(at + 16, c)} << 16 |
           std::uint64_t{MaskOf(at + 32, c)} << 32 | std::uint64_t{MaskOf(at + 48, c)} << 48;
}

} // namespace korvid::bytes
