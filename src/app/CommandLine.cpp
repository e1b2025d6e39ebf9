// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace korvid::app {

namespace {

// Only the letters A to Z are folded, so the result does not depend on the locale. The sizes are
// compared first, which keeps std::equal from reading past the end of `b`.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

constexpr std::array<std::string_view, 3> kExactCaseRequests = {"p", "pt", "dde"};
constexpr std::array<std::string_view, 4> kAnyCaseRequests = {"Register", "Regserver", "Unregister", "Unregserver"};
constexpr std::array<std::string_view, 2> kAnyCaseNeutral = {"Embedding", "Automation"};

bool InAnyCase(std::string_view name, const auto& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view known) { return EqualsIgnoringCase(name, known); });
}

// Printing, DDE and (un)registration: requests that are not "open this file".
bool AsksForSomethingElse(std::string_view name) {
    return std::find(kExactCaseRequests.begin(), kExactCaseRequests.end(), name) != kExactCaseRequests.end() ||
           InAnyCase(name, kAnyCaseRequests);
}

// The exact-case names are matched in any case here, unlike in AsksForSomethingElse. So "/PT" is
// taken as a switch and not as a path, but it asks for nothing and is ignored, while "/pt" makes
// the program start without a report.
bool IsKnownSwitchName(std::string_view name) {
    return InAnyCase(name, kExactCaseRequests) || InAnyCase(name, kAnyCaseRequests) || InAnyCase(name, kAnyCaseNeutral);
}

// The switch an argument names, or none for a plain argument.
std::optional<std::string_view> SwitchName(std::string_view argument) {
    // A lone "-" gives an empty name, which matches no table, so it is skipped and never becomes
    // the report.
    if (argument.starts_with('-'))
        return argument.substr(1);
    // On this system "/" begins every absolute path, so only the known switch names count here.
    if (argument.starts_with('/') && IsKnownSwitchName(argument.substr(1)))
        return argument.substr(1);
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReportPathFromCommandLine(const std::vector<std::string>& arguments) {
    std::optional<std::string> fileName;
    // Kept apart from the file name because a switch counts wherever it stands: {"a.html", "-pt"}
    // and {"-pt", "a.html"} both give none. For the same reason the loop does not stop at the
    // first path.
    bool opensFile = true;
    for (const std::string& argument : arguments) {
        if (const auto name = SwitchName(argument)) {
            if (AsksForSomethingElse(*name))
                opensFile = false;
        } else if (!fileName && !argument.empty()) {
            fileName = argument;
        }
    }
    if (!opensFile)
        return std::nullopt;
    return fileName;
}

} // namespace korvid::app
