// SPDX-License-Identifier: GPL-3.0-or-later
// Every scan path's byte tests against the plain ones, and the plain ones against their meaning, on
// random bytes at every alignment and on the shapes that trip such tests: every letter case, bytes
// that fold onto a letter by bit 5 alone, the top bit set, zero bytes, white space of every kind.
#include "report/wide/ScanPath.h"

#include "support/EachScanPath.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace korvid::wide {
namespace {

// Checks the byte tests that turn 32 bytes of text into a 32-bit mask, and the choice of the scan
// path that supplies them. PlainBytes is first compared with character-by-character definitions,
// and then serves as the reference for each scan path. Both steps run on random text drawn largely
// from this alphabet, with fixed seeds so that a failure repeats. The last test covers how a
// setting text selects a path.
const std::string& Alphabet() {
    // The literal is split after \x1c because the 4 that follows would otherwise be read as part
    // of the hex escape. The second string gives its length, 10, since it begins with a 0 byte.
    static const std::string alphabet = std::string("0123456789.:+- \t\n\v\f\rkKbBtTdD<<</>\"=aA\x1c"
                                                    "4$@`") +
                                        std::string("\0\x08\x0e\x7f\x80\xd0\xff/9:", 10);
    return alphabet;
}

std::string RandomText(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet().size() - 1);
    std::string text(length, ' ');
    // One byte in four may have any value; the rest come from the alphabet, so that matches are
    // frequent enough to test.
    for (char& c : text)
        c = random() % 4 == 0 ? static_cast<char>(random() % 256) : Alphabet()[pick(random)];
    return text;
}

template <Compared C> bool Is(char c) {
    // Capitals are folded only when C is a letter; other characters have to match exactly.
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return (IsLetter(C) ? lower : c) == CharOf(C);
}

TEST(ByteTests, plainTestsMeanWhatTheySay) {
    std::mt19937 random(3);
    const PlainBytes tests;
    for (int round = 0; round < 2000; ++round) {
        const std::string text = RandomText(random, 32);
        const char* at = text.data();
        for (std::size_t i = 0; i < 32; ++i) {
            // Bit i of a mask answers for byte i, so the lowest bit belongs to the first byte.
            const auto bit = [i](std::uint32_t mask) { return (mask >> i & 1) != 0; };
            // The list holds no 0 byte, so a 0 byte counts as no space.
            ASSERT_EQ(bit(tests.SpaceMaskOf(at)), std::string_view(" \t\n\v\f\r").find(at[i]) != std::string::npos);
            ASSERT_EQ(bit(tests.DigitMaskOf(at)), at[i] >= '0' && at[i] <= '9');
            ASSERT_EQ(bit(tests.MaskOf<Compared::LessThan>(at)), Is<Compared::LessThan>(at[i]));
            ASSERT_EQ(bit(tests.MaskOf<Compared::LetterK>(at)), Is<Compared::LetterK>(at[i]));
            ASSERT_EQ(bit(tests.MaskOf<Compared::LetterB>(at)), Is<Compared::LetterB>(at[i]));
        }
    }
}

TEST(ByteTests, everyPathGivesThePlainAnswers) {
    test::ForEachScanPath([](std::string_view path, const auto& tests) {
        SCOPED_TRACE(path);
        const PlainBytes plain;
        std::mt19937 random(5);
        for (int round = 0; round < 5000; ++round) {
            // The start offset reaches 63 and a test covers 32 bytes, so the furthest read ends at
            // byte 95 of 96. Offsets 0 to 63 in turn give each alignment.
            const std::string text = RandomText(random, 64 + 32);
            const char* at = text.data() + round % 64;
            ASSERT_EQ(tests.SpaceMaskOf(at), plain.SpaceMaskOf(at)) << round;
            ASSERT_EQ(tests.DigitMaskOf(at), plain.DigitMaskOf(at)) << round;
            // The type of tests is a template parameter of the lambda, so the template keyword is
            // needed for < to open an argument list.
            ASSERT_EQ(tests.template MaskOf<Compared::LessThan>(at), plain.MaskOf<Compared::LessThan>(at));
            ASSERT_EQ(tests.template MaskOf<Compared::FullStop>(at), plain.MaskOf<Compared::FullStop>(at));
            ASSERT_EQ(tests.template MaskOf<Compared::Colon>(at), plain.MaskOf<Compared::Colon>(at));
            ASSERT_EQ(tests.template MaskOf<Compared::Plus>(at), plain.MaskOf<Compared::Plus>(at));
            ASSERT_EQ(tests.template MaskOf<Compared::LetterK>(at), plain.MaskOf<Compared::LetterK>(at));
            ASSERT_EQ(tests.template MaskOf<Compared::LetterB>(at), plain.MaskOf<Compared::LetterB>(at));
        }
    });
}

TEST(ScanPath, theSettingChoosesAPathOrSaysWhyNot) {
    const ScanPathChoice widest = ScanPathOf(nullptr);
    ASSERT_TRUE(widest.path);
    EXPECT_TRUE(ProcessorHas(*widest.path));
    // An empty setting counts as no setting and gives the widest path too.
    EXPECT_EQ(ScanPathOf("").path, widest.path);
    EXPECT_EQ(ScanPathOf("plain").path, ScanPath::Plain);
    for (const ScanPath path : {ScanPath::Plain, ScanPath::Sse2, ScanPath::Avx2}) {
        const ScanPathChoice chosen = ScanPathOf(std::string(NameOf(path)).c_str());
        // Either outcome is checked, so the test holds on any processor: a path it lacks is
        // refused with a reason, not replaced by a narrower one.
        if (ProcessorHas(path)) {
            EXPECT_EQ(chosen.path, path);
        } else {
            EXPECT_FALSE(chosen.path);
            EXPECT_NE(chosen.error.find("cannot take that path"), std::string::npos) << chosen.error;
        }
    }
    // Names have to match exactly, in case and without spaces around them.
    for (const char* bad : {"AVX2", "avx512", " plain", "sse2 ", "-", "\xff"}) {
        const ScanPathChoice chosen = ScanPathOf(bad);
        EXPECT_FALSE(chosen.path) << bad;
        EXPECT_NE(chosen.error.find("no such path"), std::string::npos) << chosen.error;
        EXPECT_NE(chosen.error.find("plain"), std::string::npos) << chosen.error;
    }
}

} // namespace
} // namespace korvid::wide
