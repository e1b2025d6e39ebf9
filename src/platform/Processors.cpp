// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Processors.h"

#include <sched.h>

namespace korvid {

// Counts the processors in the calling thread's affinity mask, and answers 1 when the system call
// fails.
std::size_t ProcessorsForThisProcess() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    const int count = CPU_COUNT(&set);
    return count > 0 ? static_cast<std::size_t>(count) : 1;
}

} // namespace korvid
