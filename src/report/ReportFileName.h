// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Both rules work on bytes and take "/" and "\" alike as the folder separator, so that a path
// written the Windows way keeps its meaning: C:\Reports\march.htm names march.htm.

// The part of a path that names the file: the text after the last "/" or "\"; without either, the
// text after the first ":" (C:march.htm); otherwise the whole path. Empty for a path that ends in
// a separator.
std::string FileNamePart(std::string_view path);

// Where "rename by date" moves a report: its folder part (up to and including the last "/" or
// "\", or else the first ":"), then the day span, then ".html". A path without a folder part is
// renamed within the current folder. None when the day span is empty.
std::optional<std::string> RenamedReportPath(std::string_view path, std::string_view daySpan);

} // namespace korvid
