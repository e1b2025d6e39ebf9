// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountMessage.h"

#include "text/TextArguments.h"

namespace korvid::cli {

// Looks the wording up in the "korvid-count" context first, then fills in the arguments, so
// translations keep the placeholders.
std::string CountMessage(const char* source, std::initializer_list<std::string_view> arguments) {
    return text::WithArguments(text::Translate("korvid-count", source), arguments);
}

} // namespace korvid::cli
