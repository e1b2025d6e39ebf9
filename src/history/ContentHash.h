// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nettle/sha2.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvid {

// SHA-256 of a report's bytes, fed as they are read: a report recorded once is known again by its
// content, whatever its name or place.
class ContentHash {
public:
    using Digest = std::array<std::uint8_t, SHA256_DIGEST_SIZE>;

    ContentHash() { sha256_init(&m_context); }
    void Add(std::string_view bytes);
    // The digest of everything added; the hash starts over after it.
    Digest Finish();

    static std::string HexOf(const Digest& digest);

private:
    sha256_ctx m_context;
};

} // namespace korvid
