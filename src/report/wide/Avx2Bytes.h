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
// Its functions are not marked always_inline: the compilers build them into the AVX2 functions
// that call them, and would refuse to build them into any other.
class Avx2Bytes {
public:
    __attribute__((target("avx2"))) Avx2Bytes() {
        for (int compared = 0; compared < kCompared; ++compared)
            m_compared[compared] = Opaque(_mm256_set1_epi8(CharOf(static_cast<Compared>(compared))));
        m_fold = Opaque(_mm256_set1_epi8(0x20));
        m_tab = Opaque(_mm256_set1_epi8('\t'));
        m_controlsAfterTab = Opaque(_mm256_set1_epi8('\r' - '\t'));
        m_space = Opaque(_mm256_set1_epi8(' '));
        m_zero = Opaque(_mm256_set1_epi8('0'));
        m_nine = Opaque(_mm256_set1_epi8(9));
        m_t = Opaque(_mm256_set1_epi8('t'));
        m_d = Opaque(_mm256_set1_epi8('d'));
    }

    template <Compared C> __attribute__((target("avx2"))) std::uint32_t MaskOf(const char* at) const {
        __m256i group = Load(at);
        if constexpr (IsLetter(C))
            group = _mm256_or_si256(group, m_fold);
        return Bits(_mm256_cmpeq_epi8(group, m_compared[static_cast<int>(C)]));
    }
    __attribute__((target("avx2"))) std::uint32_t SpaceMaskOf(const char* at) const {
        const __m256i group = Load(at);
        const __m256i fromTab = _mm256_sub_epi8(group, m_tab);
        const __m256i controls = _mm256_cmpeq_epi8(_mm256_min_epu8(fromTab, m_controlsAfterTab), fromTab);
        return Bits(_mm256_or_si256(controls, _mm256_cmpeq_epi8(group, m_space)));
    }
    __attribute__((target("avx2"))) std::uint32_t DigitMaskOf(const char* at) const {
        const __m256i fromZero = _mm256_sub_epi8(Load(at), m_zero);
        return Bits(_mm256_cmpeq_epi8(_mm256_min_epu8(fromZero, m_nine), fromZero));
    }
    __attribute__((target("avx2"))) std::uint64_t CellStartsOf(const char* at) const {
        return std::uint64_t{CellStartsOfThirtyTwo(at)} | std::uint64_t{CellStartsOfThirtyTwo(at + 32)} << 32;
    }

private:
    static constexpr int kCompared = 6;

    __attribute__((target("avx2"))) static __m256i Load(const char* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    __attribute__((target("avx2"))) static std::uint32_t Bits(__m256i test) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(test));
    }
    // The value, hidden from the compiler's knowledge of constants, so that it keeps it rather than
    // making it again in every pass of a loop (three instructions a test, more than the test).
    __attribute__((target("avx2"))) static __m256i Opaque(__m256i value) {
        asm("" : "+x"(value));
        return value;
    }
    __attribute__((target("avx2"))) std::uint32_t CellStartsOfThirtyTwo(const char* at) const {
        const __m256i lessThan = _mm256_cmpeq_epi8(Load(at), m_compared[static_cast<int>(Compared::LessThan)]);
        const __m256i t = _mm256_cmpeq_epi8(_mm256_or_si256(Load(at + 1), m_fold), m_t);
        const __m256i d = _mm256_cmpeq_epi8(_mm256_or_si256(Load(at + 2), m_fold), m_d);
        return Bits(_mm256_and_si256(lessThan, _mm256_and_si256(t, d)));
    }

    __m256i m_compared[kCompared];
    __m256i m_fold;
    __m256i m_tab;
    __m256i m_controlsAfterTab;
    __m256i m_space;
    __m256i m_zero;
    __m256i m_nine;
    __m256i m_t;
    __m256i m_d;
};

} // namespace korvid::wide
