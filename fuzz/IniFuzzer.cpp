// The INI layer on arbitrary bytes: the text reads back unchanged, a write reads back as written,
// and a write followed by a removal leaves every line they did not concern as it was.
#include "IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// How many line ends of `before` lie in the bytes that `after` does not share with it at either end.
// An edit that concerns one line leaves at most that line's own line end there. (Counting bytes
// rather than re-split lines: removing the line between "x\r" and "\n" makes one "\r\n" of
// them, which re-splits differently although no byte of either line changed.)
std::size_t LineEndsChanged(std::string_view before, std::string_view after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::string_view changed = before.substr(head, before.size() - head - tail);
    std::size_t ends = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (changed[i] == '\n' || (changed[i] == '\r' && (i + 1 == changed.size() || changed[i + 1] != '\n')))
            ++ends;
    }
    return ends;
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
        // The key's line, or nothing but an added line end before new lines.
        if (LineEndsChanged(text, written) > 1)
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
        if (ini.Text().size() >= written.size() || LineEndsChanged(written, ini.Text()) > 1)
            std::abort();
    } else if (ini.Text() != written) {
        std::abort();
    }
    return 0;
}
