// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Both rules work on bytes, and only "/" separates folders, as on Linux: a backslash or a colon is a
// byte of a name like any other (a file may be called "x\y.html" or "C:march.htm").

// The part of a path that names the file: the text after the last "/", or else the whole path.
// Empty for a path that ends in "/".
std::string FileNamePart(std::string_view path);

// Where "rename by date" moves a report: its folder part (up to and including the last "/"), then
// the day span, then ".html". A path without a folder part is renamed within the current folder.
// None when the day span is empty.
std::optional<std::string> RenamedReportPath(std::string_view path, std::string_view daySpan);

} // namespace korvid
