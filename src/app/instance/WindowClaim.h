// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/SingleInstance.h"

#include <memory>
#include <optional>
#include <string>

namespace korvid {
struct SettingsFile;
}

namespace korvid::app {

// What a start of the window does: run the window (guarded by `instance`, or unguarded when there is
// none), or end with `exitCode`.
struct WindowClaim {
    bool runWindow = false;
    int exitCode = 0;
    std::unique_ptr<SingleInstance> instance;
};

// Takes the window on `settingsFile`, or hands `reportPath` to the window that runs on it. What goes
// wrong is said on stderr; a failed hand-over also in a message box when `boxesReachUser`, since a
// start from a file manager has no terminal.
WindowClaim ClaimWindow(const SettingsFile& settingsFile, const std::optional<std::string>& reportPath,
                        bool boxesReachUser);

// Whether a message box would reach a user: not on the platforms that draw into no screen, where a
// box would wait for a click that never comes.
bool BoxesReachUser();

// The user's text for a hand-over that failed (Outcome::Failed); `reportPath` as given to this start.
QString HandOverFailureText(const SingleInstance::Claim& claim, const std::optional<std::string>& reportPath);

} // namespace korvid::app
