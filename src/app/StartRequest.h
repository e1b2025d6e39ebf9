// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvid::app {

// `korvid --chart FILE REPORT [--chart-size WxH]`: draw REPORT's charts into FILE, no window.
struct ChartRequest {
    static constexpr int kDefaultWidth = 1200;
    static constexpr int kDefaultHeight = 800;
    // Large enough for a poster, small enough that the image's pixels (4 bytes each) stay within
    // 64 MB, which a cron job on a small server can spare.
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 4000;

    std::string imagePath;
    std::string reportPath;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

struct HelpRequest {};
struct VersionRequest {};

// Arguments that ask for the chart but do not say it right; `message` says what is wrong.
struct BadArguments {
    std::string message;
};

// The window; which report it opens, today's command-line rule (ReportPathFromCommandLine) says.
struct WindowRequest {};

using StartRequest = std::variant<WindowRequest, ChartRequest, HelpRequest, VersionRequest, BadArguments>;

// What the program is asked to do, given the arguments after its own name.
//
// "--help" (or "-h") or "--version" anywhere asks for that text (the first of them wins) and nothing
// else.
// "--chart" asks for an image: exactly two plain arguments follow it somewhere (the image file,
// then the report), and "--chart-size WxH" or "--chart-size=WxH" may come once; anything else
// beside them is a mistake, and so is "--chart-size" without "--chart". Every other argument list
// opens the window by today's rule.
StartRequest StartRequestFromCommandLine(const std::vector<std::string>& arguments);

// "WxH" with W and H decimal within the chart's limits ("1200x800"; "X" also separates), or none.
std::optional<std::pair<int, int>> ChartSizeFromText(const std::string& text);

// The text of "korvid --help", lines ending in "\n", naming the settings file the program reads.
std::string UsageText(const std::string& settingsPath);
// The text of "korvid --version".
std::string VersionText();

} // namespace korvid::app
