// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command-line rules on arbitrary argument lists (zero bytes separate the arguments):
// the report the window opens is always one of the arguments, never a switch; a chart request
// names two of the arguments and a size within the limits, and its image name has a format or none;
// a refusal always says why; a window with no display may start only when Qt is told a platform.
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/StartRequest.h"
#include "chart/ImageFileFormat.h"
#include "fuzz/ArgumentList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool IsOneOf(const std::string& value, const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), value) != arguments.end();
}

void CheckStartRequest(const std::vector<std::string>& arguments) {
    using namespace korvid::app;
    const StartRequest request = StartRequestFromCommandLine(arguments);
    if (const auto* chart = std::get_if<ChartRequest>(&request)) {
        (void)korvid::ImageFileFormatOfPath(chart->imagePath);
        if (!IsOneOf(chart->imagePath, arguments) || !IsOneOf(chart->reportPath, arguments) ||
            chart->imagePath.empty() || chart->reportPath.empty() || chart->imagePath.front() == '-' ||
            chart->reportPath.front() == '-' || chart->width < ChartRequest::kMinSide ||
            chart->width > ChartRequest::kMaxSide || chart->height < ChartRequest::kMinSide ||
            chart->height > ChartRequest::kMaxSide)
            std::abort();
    } else if (const auto* bad = std::get_if<BadArguments>(&request)) {
        if (bad->message.empty())
            std::abort();
    }
}

// With a display named the window may always try; without one only after Qt's own platform option
// with a name behind it.
void CheckDisplayRule(const std::vector<std::string>& arguments) {
    using korvid::app::WindowMayStart;
    if (!WindowMayStart({":0", std::nullopt, std::nullopt}, arguments))
        std::abort();
    if (!WindowMayStart({}, arguments))
        return;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return;
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = korvid::fuzz::ArgumentList(data, size);
    CheckStartRequest(arguments);
    CheckDisplayRule(arguments);
    if (!arguments.empty())
        (void)korvid::app::ChartSizeFromText(arguments.front());
    const auto report = korvid::app::ReportPathFromCommandLine(arguments);
    if (!report)
        return 0;
    if (report->empty() || report->front() == '-' || !IsOneOf(*report, arguments))
        std::abort();
    return 0;
}
