// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvid::ui {

// Makes Qt's accessibility ask Korvid first for the interfaces of its own windows and controls (the
// links, the date pickers, the dialogs, the chart window, its charts and its status line), which say
// more than Qt's interfaces for the classes they derive from. Called by those widgets as they are made; installs once.
void InstallAccessibleInterfaces();

} // namespace korvid::ui
