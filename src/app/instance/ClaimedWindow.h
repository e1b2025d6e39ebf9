// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/WindowClaim.h"

#include <string>

namespace korvid {
struct SettingsFile;
}

namespace korvid::ui {
class MainWindow;
}

namespace korvid::app {

// Runs `window`, the one window on `settingsFile` that `claim` won, until the user closes it: it
// opens `reportPath` unless that is empty, and takes the reports later starts hand over. The claim
// is let go as soon as the window has closed, before the window is destroyed, so that a new start
// has the window at once while this one's last work (its history's adds) ends.
void RunClaimedWindow(WindowClaim& claim, ui::MainWindow& window, const SettingsFile& settingsFile,
                      const std::string& reportPath);

} // namespace korvid::app
