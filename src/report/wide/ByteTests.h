// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the scanner asks of the bytes of its text, 32 places at a time: the same questions on every
// path (see ScanPath.h), answered byte by byte (PlainBytes), sixteen bytes a compare (Sse2Bytes) or
// 32 (Avx2Bytes). Bit i of an answer is about the byte at `at + i`. Every test reads 32 bytes from
// `at`, whatever the text's length: callers keep that much readable padding after their text (see
// ScanBuffer).
//
//   template <Compared C> std::uint32_t MaskOf(const char* at) const;  // the byte C stands for
//   std::uint32_t SpaceMaskOf(const char* at) const;                    // white space (IsSpace)
//   std::uint32_t DigitMaskOf(const char* at) const;                    // 0 to 9
//
// A loop makes one object of the tests it is built with and hands it to what it calls.
//
// The figures in the comments on the scanner's quick ways are each one's cost when taken out, in CPU
// time on the 200 MB reports that bench/ makes (mixed and tidy shapes), one core, AVX2 path; a quick
// way that saved less than a tenth on both shapes has been taken out.

#include <cstdint>

namespace korvid::wide {

// The bytes the scanner compares with. The letters are compared in either case.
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

constexpr bool IsLetter(Compared compared) {
    return compared == Compared::LetterK || compared == Compared::LetterB;
}

// The C locale's white space: a space, or a tab, line feed, vertical tab, form feed or carriage
// return (9 to 13).
constexpr bool IsSpace(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

constexpr bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Setting bit 5 folds an ASCII capital onto its small letter, and lands no other byte on a letter.
constexpr char Folded(char c) {
    return static_cast<char>(c | 0x20);
}

} // namespace korvid::wide
