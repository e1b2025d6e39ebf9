// SPDX-License-Identifier: GPL-3.0-or-later
// A translated text takes paths, reasons and numbers from outside into its %1.. places: the
// text, then up to three arguments, apart by zero bytes.
#include "text/TextArguments.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        const std::size_t zero = input.find('\0');
        if (zero == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, zero));
        input.remove_prefix(zero + 1);
    }
    parts.push_back(input);
    const std::string_view text = parts.front();
    const std::string_view a = parts.size() > 1 ? parts[1] : std::string_view();
    const std::string_view b = parts.size() > 2 ? parts[2] : std::string_view();
    const std::string_view c = parts.size() > 3 ? parts[3] : std::string_view();

    const std::string filled = korvid::text::WithArguments(text, {a, b, c});

    // Nothing to fill in: the text as it is. An argument alone: that argument, whatever it holds.
    if (text.find('%') == std::string_view::npos && filled != text)
        std::abort();
    if (text == "%2" && filled != b)
        std::abort();
    // Each placeholder gives way to one argument; nothing else grows.
    if (filled.size() > text.size() + (text.size() / 2) * (a.size() + b.size() + c.size()))
        std::abort();
    return 0;
}
