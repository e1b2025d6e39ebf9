// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WideInstructions.h"

#if KORVID_HAS_WIDE_PATH
#include <cpuid.h>
#endif

namespace korvid {

bool HasWideInstructions() {
#if KORVID_HAS_WIDE_PATH
    // Asked once: the processor does not change while the program runs.
    static const bool wide = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        // LZCNT has no name the compilers' feature test knows: extended leaf 0x80000001, ECX bit 5.
        const bool lzcnt = __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) && (ecx & (1u << 5)) != 0;
        return lzcnt && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    }();
    return wide;
#else
    return false;
#endif
}

} // namespace korvid
