// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextArguments.h"

#include <vector>

namespace korvid::text {

// Fills numbered placeholders in one pass from left to right into a new string, so inserted text
// is never scanned. With two arguments, "%2 of %1, %3" swaps them and keeps "%3"; "%10" is "%1"
// followed by a plain 0.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

} // namespace korvid::text
