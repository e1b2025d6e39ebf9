// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredSwitch.h"

#include "crt/CrtScan.h"

namespace korvid {

// Reads an on-by-default switch; blank text is tested before LeadingInteger, which would make it
// 0, off.
bool StoredSwitchOnByDefault(std::optional<std::string_view> text) {
    return !text || crt::TrimSpace(*text).empty() || crt::LeadingInteger(*text) != 0;
}

} // namespace korvid
