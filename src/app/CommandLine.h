// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvid::app {

// The report the program was started with, given the arguments after the program's own name, or
// none when it starts without one.
//
// An argument beginning with "-" is a switch named by the rest; so is one beginning with "/" when
// the rest is a switch name this rule knows (in any case). Every other argument beginning with "/"
// is an absolute path: the desktop hands a report to the program that way. The first non-empty
// plain argument is the report; later ones are ignored. The switches "p", "pt", "dde" (exact case)
// and "Register", "Regserver", "Unregister", "Unregserver" (any case) ask for something other than
// opening, so the program starts without a report; every other switch is ignored. The path comes
// back unchanged, bytes as given, without being made absolute.
std::optional<std::string> ReportPathFromCommandLine(const std::vector<std::string>& arguments);

} // namespace korvid::app
