// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartRequest.h"

#include "text/TextArguments.h"
#include "text/Translation.h"
#include "version/KorvidVersion.h"

#include <charconv>

namespace korvid::app {

namespace {

constexpr std::string_view kChart = "--chart";
constexpr std::string_view kChartSize = "--chart-size";

using text::Translate;
using text::WithArguments;

// Overflow is refused too, since from_chars then reports an error. The end check makes the whole
// text count: "800x2" stops at the "x" and gives none.
std::optional<int> SideFromText(std::string_view text) {
    // from_chars takes no sign or blank, so "+5", " 5" and "-5" are refused with every other stray byte.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // from_chars does read a minus sign for an int, so "-300" parses and is turned away here. Both
    // limits themselves are allowed: 200 and 4000 pass, 199 and 4001 do not.
    if (value < ChartRequest::kMinSide || value > ChartRequest::kMaxSide)
        return std::nullopt;
    return value;
}

// The limits come from ChartRequest, so the message follows them when they change. The sample size
// in the text is fixed and has to stay within them.
std::string SizeMistake(const std::string& text) {
    return WithArguments(Translate("StartRequest", "korvid: неверный размер изображения «%1»: нужно ШИРИНАxВЫСОТА, "
                                                   "каждая от %2 до %3 точек, например 1200x800"),
                         {text, std::to_string(ChartRequest::kMinSide), std::to_string(ChartRequest::kMaxSide)});
}

// Goes through the arguments once and returns at the first mistake, so the leftmost one is
// reported. What can be judged only from the whole list, a missing --chart or the wrong number of
// paths, is checked after the loop.
StartRequest ChartRequestFrom(const std::vector<std::string>& arguments) {
    ChartRequest request;
    std::vector<std::string> plain;
    bool chartSeen = false;
    bool sizeSeen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == kChart) {
            if (chartSeen)
                return BadArguments{Translate("StartRequest", "korvid: --chart указан дважды")};
            chartSeen = true;
            continue;
        }
        // Both spellings, "--chart-size WxH" and "--chart-size=WxH", end up in this one value, so
        // they share the checks for repetition and range.
        std::optional<std::string> sizeText;
        if (argument == kChartSize) {
            if (i + 1 >= arguments.size())
                return BadArguments{
                    Translate("StartRequest", "korvid: после --chart-size нужен размер, например 1200x800")};
            // The next argument is taken as the size whatever it is, and skipped by the loop. So
            // "--chart-size --chart" complains about the size "--chart" and does not see the
            // option.
            sizeText = arguments[++i];
        } else if (argument.starts_with(std::string(kChartSize) + "=")) {
            sizeText = argument.substr(kChartSize.size() + 1);
        }
        if (sizeText) {
            // Checked before the text is parsed, so a second size is refused even if it equals the
            // first.
            if (sizeSeen)
                return BadArguments{Translate("StartRequest", "korvid: --chart-size указан дважды")};
            sizeSeen = true;
            const auto size = ChartSizeFromText(*sizeText);
            if (!size)
                return BadArguments{SizeMistake(*sizeText)};
            request.width = size->first;
            request.height = size->second;
            continue;
        }
        // A path beginning with "-" can still be given as "./-name".
        if (argument.starts_with('-'))
            return BadArguments{WithArguments(
                Translate("StartRequest", "korvid: неизвестный параметр «%1» рядом с --chart"), {argument})};
        // Only "-" marks an option here. An argument such as "/pt" is a path, though
        // ReportPathFromCommandLine would take it as a switch.
        plain.push_back(argument);
    }
    // Reached when --chart-size alone brought the list here. A bad size is reported before this,
    // since the loop has already parsed it.
    if (!chartSeen)
        return BadArguments{Translate("StartRequest", "korvid: --chart-size имеет смысл только вместе с --chart")};
    // The paths count by their order among the plain arguments, not by their place after --chart:
    // "a.png --chart r.html" also draws r.html into a.png.
    if (plain.size() != 2 || plain[0].empty() || plain[1].empty())
        return BadArguments{
            Translate("StartRequest", "korvid: после --chart нужны два пути: файл изображения и отчёт")};
    request.imagePath = plain[0];
    request.reportPath = plain[1];
    return request;
}

} // namespace

std::optional<std::pair<int, int>> ChartSizeFromText(const std::string& text) {
    // Splits at the first separator: "1200x800" gives "1200" and "800". A second one stays in the
    // height text and makes SideFromText refuse it, and "x800" fails on its empty width.
    const std::size_t separator = text.find_first_of("xX");
    if (separator == std::string::npos)
        return std::nullopt;
    const auto width = SideFromText(std::string_view(text).substr(0, separator));
    const auto height = SideFromText(std::string_view(text).substr(separator + 1));
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

StartRequest StartRequestFromCommandLine(const std::vector<std::string>& arguments) {
    // The whole list is searched for these before any chart option is looked at, so "--chart a.png
    // --help" shows the help and not a complaint about a missing report.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h")
            return HelpRequest{};
        if (argument == "--version")
            return VersionRequest{};
    }
    for (const std::string& argument : arguments) {
        // Must recognise the same spellings as ChartRequestFrom. Anything merely similar, such as
        // "--charts", opens the window, where ReportPathFromCommandLine ignores it as an unknown
        // switch.
        if (argument == kChart || argument == kChartSize || argument.starts_with(std::string(kChartSize) + "="))
            return ChartRequestFrom(arguments);
    }
    return WindowRequest{};
}

// An empty path stands for an unknown program folder, and a translated phrase takes its place in
// the text.
std::string UsageText(const std::string& settingsPath) {
    //: %1 is the settings file's path. The option names are typed as they are: keep them.
    return WithArguments(
        Translate("StartRequest",
                  "Использование:\n"
                  "  korvid [ОТЧЁТ]\n"
                  "      открыть окно Korvid; ОТЧЁТ — HTML-файл детализации, который сразу будет посчитан\n"
                  "  korvid --chart ФАЙЛ ОТЧЁТ [--chart-size ШИРИНАxВЫСОТА]\n"
                  "      нарисовать графики трафика ОТЧЁТА по дням и по часам в ФАЙЛ (.png или .svg) без окна;\n"
                  "      размер по умолчанию 1200x800\n"
                  "  korvid -h, --help   показать эту справку\n"
                  "  korvid --version    показать версию\n"
                  "\n"
                  "Периоды, переключатель и тарифный план (и окно, и --chart) читаются из файла\n"
                  "настроек Korvid.ini; файл рядом с программой, если он там есть, главнее других.\n"
                  "Сейчас это: %1\n"
                  "\n"
                  "Код выхода --chart: 0 — готово, 1 — отчёт не открывается, 2 — неверные параметры\n"
                  "или файл изображения не записать.\n"),
        {settingsPath.empty() ? Translate("StartRequest", "(папка программы неизвестна)") : settingsPath});
}

// Not passed through Translate, so the line reads the same in every language.
std::string VersionText() {
    return std::string("korvid ") + kShortVersion + "\n";
}

} // namespace korvid::app
