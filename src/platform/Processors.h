// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace korvid {

// How many processors this process may run on (as `taskset` or a container's CPU set leave it), at
// least 1.
std::size_t ProcessorsForThisProcess();

} // namespace korvid
