// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace korvid::ui {

// The texts the main window shows beside its form: what the program is for and where its input
// comes from, the advertisement and the addresses of its two links.
// The advertisement and the addresses are settings of the build.
QString ExplanatoryText();
QString AdText();
QString AdUrl();
QString OperatorUrl();

} // namespace korvid::ui
