// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeepHistoryText.h"

#include "CrtScan.h"

namespace korvid {

// Decides the history flag; testing for absence first keeps the dereference valid.
bool StoredKeepHistory(std::optional<std::string_view> text) {
    return !text || crt::TrimSpace(*text) != "0";
}

} // namespace korvid
