// SPDX-License-Identifier: GPL-3.0-or-later
// The INI layer on arbitrary bytes: the text reads back unchanged, a write reads back as written,
// and a write followed by a removal leaves every line they did not concern as it was. The chart
// window's stored place, read from the same text, either reads back as written or is ignored, and
// the window it places stays on a screen and readable; the plan's warning keys read as what they
// may mean.
#include "settings/IniFile.h"
#include "settings/PlanNoticeText.h"
#include "settings/PlanSettingsText.h"
#include "settings/StoredSwitch.h"
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct LineSpan {
    std::size_t start;
    std::size_t length; // with its line end
};

// Lines with their line ends, split as the INI layer splits them (CR LF, LF or CR), or with CR and LF
// each ending a line: an edit may put a CR-ended line right before an LF-only one, and the two then
// read back as one line, though not a byte of either changed.
std::vector<LineSpan> Lines(std::string_view text, bool crLfIsOneEnd = true) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        if (crLfIsOneEnd && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back({start, i + 1 - start});
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back({start, text.size() - start});
    return lines;
}

std::size_t CommonHead(std::string_view a, std::string_view b) {
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    return head;
}

std::size_t CommonTail(std::string_view a, std::string_view b) {
    std::size_t tail = 0;
    while (tail < a.size() && tail < b.size() && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return tail;
}

// Whether `after` is `before` without the bytes of exactly one of its lines.
bool IsOneLineRemoved(std::string_view before, std::string_view after) {
    if (after.size() >= before.size())
        return false;
    const std::size_t removed = before.size() - after.size();
    const std::size_t head = CommonHead(before, after);
    const std::size_t tail = CommonTail(before, after);
    for (const bool crLfIsOneEnd : {true, false}) {
        for (const LineSpan& line : Lines(before, crLfIsOneEnd)) {
            if (line.length == removed && line.start <= head && line.start + removed + tail >= before.size())
                return true;
        }
    }
    return false;
}

// How many lines of `before` a write changed, counted two ways: as whole lines outside the common
// head and tail of the two line lists, and as line ends in the bytes the texts do not share at either
// end. Each count alone can be fooled (a CR-ended line next to an LF-only line re-splits as one
// CRLF; a changed line next to a nearly equal one shifts the shared bytes), so the smaller counts.
std::size_t LinesChangedByWrite(std::string_view before, std::string_view after) {
    const auto a = Lines(before);
    const auto b = Lines(after);
    auto same = [&](const LineSpan& x, const LineSpan& y) {
        return before.substr(x.start, x.length) == after.substr(y.start, y.length);
    };
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(a[head], b[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && same(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const std::size_t wholeLines = a.size() - head - tail;

    const std::size_t byteHead = CommonHead(before, after);
    const std::size_t byteTail = std::min(CommonTail(before, after), std::min(before.size(), after.size()) - byteHead);
    const std::string_view changed = before.substr(byteHead, before.size() - byteHead - byteTail);
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (changed[i] == '\n' || (changed[i] == '\r' && (i + 1 == changed.size() || changed[i + 1] != '\n')))
            ++lineEnds;
    }
    return std::min(wholeLines, lineEnds);
}

constexpr std::string_view kSections[] = {"Settings", "Periods", "periods", " S ", "", "[x"};
constexpr std::string_view kKeys[] = {"IsPeriodsUsing", "Period0",         "period1",    "Dup",
                                      "k",              ";c",              "ChartWindow", "KeepHistory",
                                      "PlanWarnPercent", "PlanNotify",     "PlanNotified"};
constexpr std::string_view kValues[] = {
    "1",  "1;01.03.2012,31.03.2012;03:00,08:00", "  spaced  ", "\"q\"", "", "-20,10,1000,700,1", "5000,5000,1,1,0",
    "0", "2026.10.15,warning", "75", "101",
};

void CheckChartWindow(const korvid::IniFile& ini) {
    const auto text = ini.Read("Settings", "ChartWindow");
    if (!text)
        return;
    const auto stored = korvid::WindowPlacementOfText(*text);
    if (!stored)
        return;
    if (korvid::WindowPlacementOfText(korvid::WindowPlacementText(*stored)) != stored)
        std::abort();
    constexpr korvid::WindowSize minimum{900, 620};
    constexpr korvid::WindowSize frame{10, 30};
    const korvid::ScreenRect laptop{0, 0, 1280, 770};
    const korvid::ScreenRect beside{1280, -200, 1920, 1080};
    const korvid::WindowPlacement placed = korvid::PlaceWindow(stored, {1080, 800}, minimum, frame, {laptop, beside});
    const korvid::ScreenRect& rect = placed.normal;
    if (rect.width < minimum.width || rect.height < minimum.height)
        std::abort();
    // Both screens have room for the smallest window: it lies whole on one of them.
    const auto within = [&](const korvid::ScreenRect& screen) {
        return rect.x >= screen.x && rect.y >= screen.y &&
               rect.x + rect.width + frame.width <= screen.x + screen.width &&
               rect.y + rect.height + frame.height <= screen.y + screen.height;
    };
    if (!within(laptop) && !within(beside))
        std::abort();
}

// The history is kept while the key is absent, or its text begins (after white space and a sign)
// with digits not all zero, as the switch's number is read.
void CheckKeepHistory(const korvid::IniFile& ini) {
    const auto keep = ini.Read("Settings", "KeepHistory");
    bool nonZero = !keep || keep->find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    if (!nonZero) {
        std::size_t i = keep->find_first_not_of(" \t\n\v\f\r");
        if (i != std::string::npos && ((*keep)[i] == '+' || (*keep)[i] == '-'))
            ++i;
        for (; i < keep->size() && (*keep)[i] >= '0' && (*keep)[i] <= '9'; ++i)
            nonZero = nonZero || (*keep)[i] != '0';
    }
    if (korvid::StoredSwitchOnByDefault(keep) != nonZero)
        std::abort();
}

// A warning share outside 1..100 reads as the default; a warning sent reads back as it is written,
// or as none.
void CheckPlanWarning(const korvid::IniFile& ini) {
    const auto percent = ini.Read("Settings", "PlanWarnPercent");
    const int share = korvid::StoredWarnPercent(percent);
    if (share < 1 || share > 100 || (percent && korvid::WarnPercentOfText(*percent).value_or(80) != share))
        std::abort();
    const auto notified = ini.Read("Settings", "PlanNotified");
    if (!notified)
        return;
    if (const auto read = korvid::PlanNotifiedOfText(*notified)) {
        if (korvid::PlanNotifiedOfText(korvid::PlanNotifiedText(*read)) != read)
            std::abort();
    }
}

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
    CheckChartWindow(ini);
    CheckKeepHistory(ini);
    CheckPlanWarning(ini);

    const auto edit = ini.Write(section, key, value);
    const std::string written = ini.Text();
    if (edit == korvid::IniFile::Edit::Changed) {
        // The key's line, or nothing but an added line end before new lines.
        if (LinesChangedByWrite(text, written) > 1)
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
    CheckChartWindow(ini);
    CheckPlanWarning(ini);

    if (ini.Remove(section, other) == korvid::IniFile::Edit::Changed) {
        if (!IsOneLineRemoved(written, ini.Text()))
            std::abort();
    } else if (ini.Text() != written) {
        std::abort();
    }
    return 0;
}
