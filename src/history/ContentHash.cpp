// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ContentHash.h"

namespace korvid {

// Hashes bytes that arrive in pieces: Add feeds one running context, so where the pieces are split
// does not change the digest that Finish takes and HexOf spells out.
void ContentHash::Add(std::string_view bytes) {
    sha256_update(&m_context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

ContentHash::Digest ContentHash::Finish() {
    Digest digest{};
    sha256_digest(&m_context, digest.size(), digest.data());
    return digest;
}

std::string ContentHash::HexOf(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // High half first, so that 0x0a becomes "0a" and keeps its leading zero.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

} // namespace korvid
