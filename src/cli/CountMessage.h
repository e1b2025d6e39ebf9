// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Translation.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvid::cli {

// korvid-count's wording of a usage or error text in the reader's language, its %1.. filled in.
// `source` is marked QT_TRANSLATE_NOOP("korvid-count", ...) where it is written.
std::string CountMessage(const char* source, std::initializer_list<std::string_view> arguments = {});

} // namespace korvid::cli
