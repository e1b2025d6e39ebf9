// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Byte tests over 32 bytes, the span nearly every cell's text fits in, as the scanner's loops are
// built: two groups of sixteen for every processor, one AVX2 compare in the wide functions (see
// WideInstructions.h). Both give the same bits; each may read 32 bytes from `at`, whatever the text's
// length, so callers keep that much readable padding after their text.

#include "ByteGroups.h"
#include "WideInstructions.h"

#include <cstdint>

#if KORVID_HAS_WIDE_PATH
#include <immintrin.h>
#endif

namespace korvid::bytes {

// Bit i is set when byte i of the 32 bytes at `at` passes the test of the same name in ByteGroups.h.
struct SixteenTwice {
    static std::uint32_t MaskOf(const char* at, char c) {
        return bytes::MaskOf(at, c) | std::uint32_t{bytes::MaskOf(at + kGroup, c)} << kGroup;
    }
    static std::uint32_t SpaceMaskOf(const char* at) {
        return bytes::SpaceMaskOf(at) | std::uint32_t{bytes::SpaceMaskOf(at + kGroup)} << kGroup;
    }
    static std::uint32_t DigitMaskOf(const char* at) {
        return bytes::DigitMaskOf(at) | std::uint32_t{bytes::DigitMaskOf(at + kGroup)} << kGroup;
    }
    static std::uint32_t LetterMaskOf(const char* at, char lower) {
        return bytes::LetterMaskOf(at, lower) | std::uint32_t{bytes::LetterMaskOf(at + kGroup, lower)} << kGroup;
    }
};

#if KORVID_HAS_WIDE_PATH
// Not marked always_inline: the compilers build these into the wide functions that call them,
// and would refuse to build them into any other.
struct ThirtyTwoAtOnce {
    __attribute__((target("avx2"))) static __m256i Load(const char* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    __attribute__((target("avx2"))) static std::uint32_t MaskOfTrue(__m256i test) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(test));
    }
    __attribute__((target("avx2"))) static std::uint32_t MaskOf(const char* at, char c) {
        return MaskOfTrue(_mm256_cmpeq_epi8(Load(at), _mm256_set1_epi8(c)));
    }
    __attribute__((target("avx2"))) static std::uint32_t SpaceMaskOf(const char* at) {
        const __m256i group = Load(at);
        const __m256i fromTab = _mm256_sub_epi8(group, _mm256_set1_epi8('\t'));
        const __m256i controls = _mm256_cmpeq_epi8(_mm256_min_epu8(fromTab, _mm256_set1_epi8('\r' - '\t')), fromTab);
        return MaskOfTrue(_mm256_or_si256(controls, _mm256_cmpeq_epi8(group, _mm256_set1_epi8(' '))));
    }
    __attribute__((target("avx2"))) static std::uint32_t DigitMaskOf(const char* at) {
        const __m256i fromZero = _mm256_sub_epi8(Load(at), _mm256_set1_epi8('0'));
        return MaskOfTrue(_mm256_cmpeq_epi8(_mm256_min_epu8(fromZero, _mm256_set1_epi8(9)), fromZero));
    }
    __attribute__((target("avx2"))) static std::uint32_t LetterMaskOf(const char* at, char lower) {
        return MaskOfTrue(
            _mm256_cmpeq_epi8(_mm256_or_si256(Load(at), _mm256_set1_epi8(0x20)), _mm256_set1_epi8(lower)));
    }
};
#endif

} // namespace korvid::bytes
