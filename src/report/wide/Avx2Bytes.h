// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/wide/ByteTests.h"

#include <cstdint>
#include <immintrin.h>

// Builds a function for the processors that have AVX2 and the bit instructions of its years (BMI1,
// BMI2, POPCNT, LZCNT); `flatten` builds what it calls into it, so that those calls get them too.
#define KORVID_AVX2_FUNCTION __attribute__((target("avx2,bmi,bmi2,popcnt,lzcnt"), flatten))

namespace korvid::wide {

// The tests of ByteTests.h 32 bytes a compare, for the functions built with KORVID_AVX2_FUNCTION.
// The SSE2 path takes 9.5 % (mixed) and 16 % (tidy) more CPU time.
// Its functions are not marked always_inline: the compilers build them into the AVX2 functions
// that call them, and would refuse to build them into any other.
class Avx2Bytes {
public:
    template <Compared C> __attribute__((target("avx2"))) std::uint32_t MaskOf(const char* at) const {
        __m256i group = Load(at);
        if constexpr (IsLetter(C))
            group = _mm256_or_si256(group, _mm256_set1_epi8(0x20));
        return Bits(_mm256_cmpeq_epi8(group, _mm256_set1_epi8(CharOf(C))));
    }
    __attribute__((target("avx2"))) std::uint32_t SpaceMaskOf(const char* at) const {
        const __m256i group = Load(at);
        const __m256i fromTab = _mm256_sub_epi8(group, _mm256_set1_epi8('\t'));
        const __m256i controls = _mm256_cmpeq_epi8(_mm256_min_epu8(fromTab, _mm256_set1_epi8('\r' - '\t')), fromTab);
        return Bits(_mm256_or_si256(controls, _mm256_cmpeq_epi8(group, _mm256_set1_epi8(' '))));
    }
    __attribute__((target("avx2"))) std::uint32_t DigitMaskOf(const char* at) const {
        const __m256i fromZero = _mm256_sub_epi8(Load(at), _mm256_set1_epi8('0'));
        return Bits(_mm256_cmpeq_epi8(_mm256_min_epu8(fromZero, _mm256_set1_epi8(9)), fromZero));
    }

private:
    __attribute__((target("avx2"))) static __m256i Load(const char* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    __attribute__((target("avx2"))) static std::uint32_t Bits(__m256i test) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(test));
    }
};

} // namespace korvid::wide
