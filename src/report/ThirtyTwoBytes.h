// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Byte tests over 32 bytes, the span nearly every cell's text fits in, as the scanner's loops are
// built: two groups of sixteen for every processor, one AVX2 compare in the wide functions (see
// WideInstructions.h). Both give the same bits; each may read 32 bytes from `at`, whatever the text's
// length, so callers keep that much readable padding after their text.
//
// A loop makes one object of the tests it is built with and hands it to what it calls: the object
// holds the bytes to compare with, made once, where the compiler would otherwise make each again in
// every pass (three instructions a test, more than the test itself).

#include "report/ByteGroups.h"
#include "report/WideInstructions.h"

#include <cstdint>

#if KORVID_HAS_WIDE_PATH
#include <immintrin.h>
#endif

namespace korvid::bytes {

// The bytes the scanner compares with, each at a place of its own in the wide tests.
enum class Compared { LessThan, FullStop, Colon, Plus, LetterK, LetterB };

constexpr char CharOf(Compared compared) {
    switch (compared) {
    case Compared::LessThan:
        return '<';
    case Compared::FullStop:
        return '.';
    case Compared::Colon:
        return ':';
    case Compared::Plus:
        return '+';
    case Compared::LetterK:
        return 'k';
    case Compared::LetterB:
        return 'b';
    }
    return 0;
}

// Bit i is set when byte i of the 32 bytes at `at` passes the test of the same name in ByteGroups.h
// (a letter, K or B, in either case).
struct SixteenTwice {
    template <Compared C> std::uint32_t MaskOf(const char* at) const {
        if constexpr (C == Compared::LetterK || C == Compared::LetterB)
            return bytes::LetterMaskOf(at, CharOf(C)) | std::uint32_t{bytes::LetterMaskOf(at + kGroup, CharOf(C))}
                                                            << kGroup;
        else
            return bytes::MaskOf(at, CharOf(C)) | std::uint32_t{bytes::MaskOf(at + kGroup, CharOf(C))} << kGroup;
    }
    std::uint32_t SpaceMaskOf(const char* at) const {
        return bytes::SpaceMaskOf(at) | std::uint32_t{bytes::SpaceMaskOf(at + kGroup)} << kGroup;
    }
    std::uint32_t DigitMaskOf(const char* at) const {
        return bytes::DigitMaskOf(at) | std::uint32_t{bytes::DigitMaskOf(at + kGroup)} << kGroup;
    }
};

#if KORVID_HAS_WIDE_PATH
// Its functions are not marked always_inline: the compilers build them into the wide functions that
// call them, and would refuse to build them into any other.
class ThirtyTwoAtOnce {
public:
    __attribute__((target("avx2"))) ThirtyTwoAtOnce() {
        for (int compared = 0; compared < kCompared; ++compared)
            m_compared[compared] = Opaque(_mm256_set1_epi8(CharOf(static_cast<Compared>(compared))));
        m_fold = Opaque(_mm256_set1_epi8(0x20));
        m_tab = Opaque(_mm256_set1_epi8('\t'));
        m_controlsAfterTab = Opaque(_mm256_set1_epi8('\r' - '\t'));
        m_space = Opaque(_mm256_set1_epi8(' '));
        m_zero = Opaque(_mm256_set1_epi8('0'));
        m_nine = Opaque(_mm256_set1_epi8(9));
    }

    template <Compared C> __attribute__((target("avx2"))) std::uint32_t MaskOf(const char* at) const {
        __m256i group = Load(at);
        if constexpr (C == Compared::LetterK || C == Compared::LetterB)
            group = _mm256_or_si256(group, m_fold); // folds a capital onto its small letter, and no other byte
        return MaskOfTrue(_mm256_cmpeq_epi8(group, m_compared[static_cast<int>(C)]));
    }
    __attribute__((target("avx2"))) std::uint32_t SpaceMaskOf(const char* at) const {
        const __m256i group = Load(at);
        const __m256i fromTab = _mm256_sub_epi8(group, m_tab);
        const __m256i controls = _mm256_cmpeq_epi8(_mm256_min_epu8(fromTab, m_controlsAfterTab), fromTab);
        return MaskOfTrue(_mm256_or_si256(controls, _mm256_cmpeq_epi8(group, m_space)));
    }
    __attribute__((target("avx2"))) std::uint32_t DigitMaskOf(const char* at) const {
        const __m256i fromZero = _mm256_sub_epi8(Load(at), m_zero);
        return MaskOfTrue(_mm256_cmpeq_epi8(_mm256_min_epu8(fromZero, m_nine), fromZero));
    }

private:
    static constexpr int kCompared = 6;

    __attribute__((target("avx2"))) static __m256i Load(const char* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    __attribute__((target("avx2"))) static std::uint32_t MaskOfTrue(__m256i test) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(test));
    }
    // The value, hidden from the compiler's knowledge of constants, so that it keeps it rather than
    // making it again.
    __attribute__((target("avx2"))) static __m256i Opaque(__m256i value) {
        asm("" : "+x"(value));
        return value;
    }

    __m256i m_compared[kCompared];
    __m256i m_fold;
    __m256i m_tab;
    __m256i m_controlsAfterTab;
    __m256i m_space;
    __m256i m_zero;
    __m256i m_nine;
};
#endif

} // namespace korvid::bytes
