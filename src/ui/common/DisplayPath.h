// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace korvid::ui {

// A path of the file system's bytes as the window shows it, and back.
QString DecodedPath(const std::string& path);
std::string EncodedPath(const QString& path);

// A path as a message shows it: in full, also when it was given relative to the current folder.
QString FullDisplayPath(const std::string& path);

} // namespace korvid::ui
