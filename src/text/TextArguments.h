// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvid::text {

// `text` with %1..%9 replaced by the arguments in that order, as QString::arg does, so that a
// translation may put them in another order. A placeholder without an argument, and any other "%",
// stay as they are; an argument's own "%1" is not replaced again.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace korvid::text
