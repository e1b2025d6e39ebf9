// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace korvid::crt {

// `text` without the characters `isWhite` accepts at either end. What counts as white space differs
// between the formats: the C runtime's readers skip the C locale's six, the INI file only spaces and
// tabs.
template <typename IsWhite> constexpr std::string_view Trim(std::string_view text, IsWhite isWhite) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isWhite(text[begin]))
        ++begin;
    while (end > begin && isWhite(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace korvid::crt
