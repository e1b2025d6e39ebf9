// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/StartRequest.h"

#include <string>

namespace korvid::app {

// Exit statuses of `korvid --chart`.
inline constexpr int kChartWritten = 0;
inline constexpr int kReportUnreadable = 1;
// Bad arguments, an unknown image format, a settings file that exists but cannot be read, or a
// failed write.
inline constexpr int kChartNotWritten = 2;

// The settings file the program reads, for the chart and for the usage text.
std::string ProgramSettingsPath();

// Counts the report with the settings the window would read and writes its charts into the image
// file; says nothing on success, a line on stderr otherwise. Needs a QApplication.
int RunChartCommand(const ChartRequest& request);

} // namespace korvid::app
