// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace korvid {

// Whether `c` is an ASCII letter: then setting bit 5 folds it onto its small letter, and no other
// byte lands on one.
constexpr bool IsAsciiLetter(unsigned char c) {
    return (c | 0x20u) >= 'a' && (c | 0x20u) <= 'z';
}

// A fixed token of the report's markup, matched whatever the letter case of the text, eight bytes
// at a time. Setting bit 5 folds an ASCII capital onto its small letter and lands no other byte on
// a letter, so only the token's letter positions are folded.
class CaseFreeToken {
public:
    static constexpr std::size_t kMaxLength = 24;

    constexpr CaseFreeToken(std::string_view token) : m_size(token.size()) {
        for (std::size_t i = 0; i < token.size() && i < kMaxLength; ++i) {
            const auto c = static_cast<unsigned char>(token[i]);
            const bool letter = IsAsciiLetter(c);
            const std::size_t word = i / 8;
            const unsigned shift = std::endian::native == std::endian::little ? 8 * (i % 8) : 8 * (7 - i % 8);
            m_lower[word] |= std::uint64_t{letter ? (c | 0x20u) : c} << shift;
            m_fold[word] |= std::uint64_t{letter ? 0x20u : 0u} << shift;
            m_mask[word] |= std::uint64_t{0xFF} << shift;
        }
    }

    constexpr std::size_t size() const { return m_size; }

    // Whether the text at `at` begins with the token. Reads whole words: up to 7 bytes past the
    // token's length must be readable.
    bool IsAt(const char* at) const {
        std::uint64_t differ = 0;
        for (std::size_t word = 0; word * 8 < m_size; ++word) {
            std::uint64_t text;
            std::memcpy(&text, at + word * 8, sizeof text);
            differ |= ((text | m_fold[word]) & m_mask[word]) ^ m_lower[word];
        }
        return differ == 0;
    }

private:
    std::array<std::uint64_t, 3> m_lower{};
    std::array<std::uint64_t, 3> m_fold{};
    std::array<std::uint64_t, 3> m_mask{};
    std::size_t m_size;
};

} // namespace korvid
