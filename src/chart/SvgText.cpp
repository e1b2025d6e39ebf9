// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SvgText.h"

namespace korvid {

namespace {

// Copies an SVG text once from front to back and inserts "px" before the closing quote of each
// font-size value that is a bare number, such as "12" or "7.5".
constexpr std::string_view kFontSize = "font-size=\"";

bool IsNumberText(std::string_view text) {
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // An empty value or a lone "." has no digit, so it gets no unit.
    return digit;
}

} // namespace

std::string SvgWithFontSizeUnits(std::string_view svg) {
    std::string result;
    result.reserve(svg.size() + svg.size() / 32);
    std::size_t from = 0;
    for (std::size_t at = svg.find(kFontSize); at != std::string_view::npos; at = svg.find(kFontSize, from)) {
        const std::size_t valueStart = at + kFontSize.size();
        const std::size_t valueEnd = svg.find('"', valueStart);
        if (valueEnd == std::string_view::npos)
            break;
        result.append(svg.substr(from, valueEnd - from));
        if (IsNumberText(svg.substr(valueStart, valueEnd - valueStart)))
            result.append("px");
        // Restarting at the closing quote, not past it, leaves that quote to be copied with the
        // next piece.
        from = valueEnd;
    }
    result.append(svg.substr(from));
    return result;
}

} // namespace korvid
