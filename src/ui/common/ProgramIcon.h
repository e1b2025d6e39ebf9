// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace korvid::ui {

// Korvid's icon, drawn for 16, 24, 32 and 48 pixels. Its images live in the resource "korvid",
// which the program initialises at start (Q_INIT_RESOURCE).
QIcon ProgramIcon();

} // namespace korvid::ui
