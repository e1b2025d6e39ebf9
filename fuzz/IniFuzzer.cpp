// The INI layer on arbitrary bytes: the text reads back unchanged, a write reads back as written,
// and a write followed by a removal leaves every line they did not concern as it was.
#include "IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Lines with their line ends, split as the INI layer splits them (CR LF, LF or CR).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(text.substr(start, i + 1 - start));
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// How many lines of `before` are gone or changed in `after`, outside their common head and tail.
std::size_t ChangedLines(std::string_view before, std::string_view after) {
    const auto a = Lines(before);
    const auto b = Lines(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return a.size() - head - tail;
}

constexpr std::string_view kSections[] = {"Settings", "Periods", "periods", " S ", "", "[x"};
constexpr std::string_view kKeys[] = {"IsPeriodsUsing", "Period0", "period1", "Dup", "k", ";c"};
constexpr std::string_view kValues[] = {"1", "1;01.03.2012,31.03.2012;03:00,08:00", "  spaced  ", "\"q\"", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::string_view section = kSections[data[0] % std::size(kSections)];
    const std::string_view key = kKeys[data[1] % std::size(kKeys)];
    const std::string_view value = kValues[data[2] % std::size(kValues)];
    const std::string_view other = kKeys[(data[1] / 8) % std::size(kKeys)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);

    korvid::IniFile ini(text);
    if (ini.Text() != text)
        std::abort();

    const auto edit = ini.Write(section, key, value);
    const std::string written = ini.Text();
    if (edit == korvid::IniFile::Edit::Changed) {
        // At most the line of the key, or the last line when a line end had to be added to it.
        if (ChangedLines(text, written) > 1)
            std::abort();
        const auto back = korvid::IniFile(written).Read(section, key);
        std::string_view expected = value;
        while (!expected.empty() && expected.front() == ' ')
            expected.remove_prefix(1);
        while (!expected.empty() && expected.back() == ' ')
            expected.remove_suffix(1);
        if (expected.size() >= 2 && (expected.front() == '"' || expected.front() == '\'') &&
            expected.back() == expected.front())
            expected = expected.substr(1, expected.size() - 2);
        if (expected.size() > korvid::IniFile::kMaxValueLength)
            expected = expected.substr(0, korvid::IniFile::kMaxValueLength);
        if (expected.empty() ? back.has_value() : back != std::string(expected))
            std::abort();
    } else if (written != text) {
        std::abort();
    }

    if (ini.Remove(section, other) == korvid::IniFile::Edit::Changed) {
        if (ChangedLines(written, ini.Text()) != 1)
            std::abort();
    } else if (ini.Text() != written) {
        std::abort();
    }
    return 0;
}
