// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace korvid::test {

// Whether UTF-8 text holds a Cyrillic letter (U+0400 to U+052F, lead bytes 0xD0 to 0xD4): a Russian
// word left in a text that should be wholly in another language.
inline bool HasCyrillic(std::string_view utf8) {
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD4 && (next & 0xC0) == 0x80)
            return true;
    }
    return false;
}

} // namespace korvid::test
