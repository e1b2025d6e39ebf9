// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner's quick readers (a word of tokens at a time, plain-digit numbers from the byte tests
// of each scan path) against their plain meaning, on random bytes and on the shapes that trip such
// readers: every letter case, bytes with the top bit set, zero bytes, white space of every kind,
// and texts that end anywhere.
#include "crt/CrtScan.h"
#include "report/CaseFreeToken.h"
#include "report/CellNumbers.h"

#include "support/EachScanPath.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace korvid {
namespace {

// The bytes a report's cells are made of, with the ones each test looks for over-represented.
const std::string& Alphabet() {
    static const std::string alphabet =
        std::string("0123456789.:+- \t\n\v\f\rkKbBtTdD<>/\"=aAlLiIgGnNrRhH") + std::string("\0\x7f\x80\xd0\xff", 5);
    return alphabet;
}

std::string RandomText(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet().size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text(length, ' ');
    for (char& c : text)
        c = random() % 4 == 0 ? static_cast<char>(anyByte(random)) : Alphabet()[pick(random)];
    return text;
}

// Whether `text` begins with `token`, ASCII letters compared without their case: what the scanner's
// tokens mean.
bool BeginsCaseFree(const std::string& text, std::string_view token) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (text.size() < token.size())
        return false;
    for (std::size_t i = 0; i < token.size(); ++i)
        if (lower(text[i]) != lower(token[i]))
            return false;
    return true;
}

// `token` in a random letter case, then (two times in three) one byte changed at random.
std::string NearlyTheToken(std::mt19937& random, std::string_view token, int round) {
    std::string text(token);
    for (char& c : text)
        if (random() % 2 == 0 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            c = static_cast<char>(c ^ 0x20);
    if (round % 3 != 0)
        text[random() % text.size()] = RandomText(random, 1)[0];
    return text;
}

TEST(WideReaders, caseFreeTokensMatchTheirPlainMeaning) {
    static constexpr std::array<std::string_view, 5> kTokens = {"<TD", "<TD>", "</TD>", "<TABLE",
                                                                "<TD ALIGN=\"RIGHT\">"};
    std::mt19937 random(5);
    for (std::string_view token : kTokens) {
        const CaseFreeToken caseFree(token);
        for (int round = 0; round < 5000; ++round) {
            // Room for the word loads after the token.
            const std::string text =
                NearlyTheToken(random, token, round) + RandomText(random, CaseFreeToken::kMaxLength);
            ASSERT_EQ(caseFree.IsAt(text.data()), BeginsCaseFree(text, token)) << token << " in " << text;
        }
        // Bytes that fold onto a letter's code only by bit 5 are not letters: '@' is not '`'.
        std::string near(token);
        for (char& c : near)
            if (c == '<')
                c = '\x1c';
        near += std::string(CaseFreeToken::kMaxLength, ' ');
        EXPECT_FALSE(caseFree.IsAt(near.data())) << token;
    }
}

// Cell texts of each kind in the forms the wide readers decide and in those they leave alone.
std::vector<std::string> NumberTexts(std::mt19937& random) {
    std::vector<std::string> texts = {
        "15.03.2012",
        "1.3.2012",
        "15.03.12",
        "15.03",
        "45.13.2012",
        "00.00.0000",
        "99.99.9999",
        "15.03.20121",
        "123.4.2012",
        "1.234.2012",
        "1..2012",
        "1. 2.2012",
        "-1.2.2012",
        "+1.2.2012",
        "10:20:30",
        "10:20:30 MSK",
        "1:2:3",
        "25:70:00",
        "10:20",
        "12:34:567",
        "123456789:1:2",
        "1234567890:1:2",
        "1:2:",
        "1::2",
        "1: 2:3",
        "0:9:18",
        " 1:2:3",
        "12345",
        "0",
        "-5",
        "99999999",
        "123456789",
        "99999999999999999999",
        "12.34",
        "",
    };
    const std::string digits = "0123456789";
    const std::string joins = ".:-+ 0";
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const std::size_t pieces = 1 + random() % 6;
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            const std::size_t run = random() % 5;
            for (std::size_t d = 0; d < run; ++d)
                text += digits[random() % digits.size()];
            if (piece + 1 < pieces)
                text += joins[random() % joins.size()];
        }
        texts.push_back(text);
    }
    return texts;
}

// Checks one wide reading of `text` against the C runtime's reading with `format`: whatever the
// wide reader decides (read or refused) must be what the C runtime decides, with the same value.
// Returns whether it decided.
template <typename Value, typename WideRead, typename ValueOf>
bool SameAsTheCRuntime(std::string_view text, const char* padded, WideRead wideRead, const crt::UnsignedFormat& format,
                       ValueOf valueOf) {
    Value value;
    const digits::Reading reading = wideRead(padded, text.size(), value);
    std::array<std::uint32_t, 3> n{};
    const bool read = crt::ScanUnsigned(text, format, n) == 3;
    if (reading == digits::Reading::Other)
        return false;
    EXPECT_EQ(reading == digits::Reading::Read, read) << text;
    if (read && reading == digits::Reading::Read) {
        EXPECT_EQ(value, valueOf(n)) << text;
    }
    return true;
}

TEST(WideReaders, plainDigitDatesTimesAndVolumesReadAsTheCRuntimeReadsThem) {
    static constexpr crt::UnsignedFormat kDate("%02u.%02u.%04u");
    static constexpr crt::UnsignedFormat kTime("%u:%02u:%02u");
    using Numbers = std::array<std::uint32_t, 3>;
    test::ForEachScanPath([](std::string_view path, const auto& tests) {
        SCOPED_TRACE(path);
        std::mt19937 random(9);
        std::size_t decided = 0;
        const auto dateAt = [&](const char* cell, std::size_t length, CellDate& date) {
            return digits::DateAt(cell, length, date, tests);
        };
        const auto timeAt = [&](const char* cell, std::size_t length, CellTime& time) {
            return digits::TimeAt(cell, length, time, tests);
        };
        for (const std::string& cell : NumberTexts(random)) {
            const std::string padded = cell + RandomText(random, 32); // what follows a cell is any text
            const std::string_view text(padded.data(), cell.size());
            decided += SameAsTheCRuntime<CellDate>(text, padded.data(), dateAt, kDate, [](const Numbers& n) {
                return CellDate{n[0], n[1], n[2]};
            });
            decided += SameAsTheCRuntime<CellTime>(text, padded.data(), timeAt, kTime, [](const Numbers& n) {
                return CellTime{n[0] * 60 + n[1], n[2]};
            });
            if (const auto volume = digits::VolumeAt(padded.data(), cell.size(), tests)) {
                EXPECT_EQ(*volume, crt::LeadingInteger(text)) << cell;
            }
        }
        EXPECT_GT(decided, 1000u); // the quick readers were asked something they answer
    });
}

} // namespace
} // namespace korvid
