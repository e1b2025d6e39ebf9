// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsStore.h"

class QWidget;

namespace korvid::ui {

// A write that did not reach the settings file would lose the change at the next start, so the
// user hears of it, with the system's reason; the change holds in the window all the same.
void TellIfNotStored(QWidget* parent, const SettingsWriteResult& failure);

} // namespace korvid::ui
