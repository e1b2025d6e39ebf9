// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsStore.h"

#include <optional>

class QWidget;

namespace korvid::ui {

// A settings file that is there but cannot be read leaves the window with the defaults, and every
// change the user makes is then refused rather than written over the file; the user hears of it and
// why. A file that is missing is the state before the first change and is not told.
void TellIfUnreadable(QWidget* parent, const std::optional<SettingsReadError>& error);

} // namespace korvid::ui
