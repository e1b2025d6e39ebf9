// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeepHistoryText.h"

#include "crt/CrtScan.h"

namespace korvid {

// Answers true for absent or blank text before parsing, so LeadingInteger decides only the rest.
bool StoredKeepHistory(std::optional<std::string_view> text) {
    return !text || crt::TrimSpace(*text).empty() || crt::LeadingInteger(*text) != 0;
}

} // namespace korvid
