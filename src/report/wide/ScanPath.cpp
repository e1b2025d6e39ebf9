// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/wide/ScanPath.h"

#include <cstdlib>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace korvid::wide {

namespace {

// Settles which byte-test path the process uses: a setting is matched against the path names, the
// processor is asked whether it can take the match, and the result is a path or an error text.
// This array runs from narrowest to widest, and the default depends on that order, because the
// last path the processor has wins. ChosenScanPath puts the environment variable through
// ScanPathOf once and keeps the answer, an error included.
constexpr ScanPath kPaths[] = {ScanPath::Plain, ScanPath::Sse2, ScanPath::Avx2};

#if defined(__x86_64__)
bool HasAvx2AndItsBitInstructions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // LZCNT has no name the compilers' feature test knows: extended leaf 0x80000001, ECX bit 5.
    const bool lzcnt = __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) && (ecx & (1u << 5)) != 0;
    // Each of these has its own CPUID flag, so AVX2 alone does not prove the rest. A processor
    // without LZCNT runs its encoding as BSR, which gives other numbers instead of faulting.
    return lzcnt && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}
#endif

std::string PathsOfThisProcessor() {
    std::string names;
    for (const ScanPath path : kPaths)
        if (ProcessorHas(path))
            names += (names.empty() ? "" : ", ") + std::string(NameOf(path));
    return names;
}

} // namespace

std::string_view NameOf(ScanPath path) {
    switch (path) {
    case ScanPath::Plain:
        return "plain";
    case ScanPath::Sse2:
        return "sse2";
    case ScanPath::Avx2:
        return "avx2";
    }
    return {};
}

bool ProcessorHas(ScanPath path) {
    switch (path) {
    case ScanPath::Plain:
        return true;
#if defined(__x86_64__)
    case ScanPath::Sse2:
        return true;
    case ScanPath::Avx2: {
        // The processor is asked on the first call only; later calls read the stored answer.
        static const bool avx2 = HasAvx2AndItsBitInstructions();
        return avx2;
    }
#else
    default:
        return false;
#endif
    }
    return false;
}

ScanPathChoice ScanPathOf(const char* setting) {
    if (setting == nullptr || *setting == '\0') {
        ScanPath widest = ScanPath::Plain;
        for (const ScanPath path : kPaths)
            if (ProcessorHas(path))
                widest = path;
        return {widest, {}};
    }
    for (const ScanPath path : kPaths) {
        // The match is exact: "AVX2" finds no path and ends in the unknown-name error below.
        if (NameOf(path) != setting)
            continue;
        if (!ProcessorHas(path))
            return {std::nullopt, "KORVID_SCAN_PATH=" + std::string(setting) +
                                      ": this processor cannot take that path (it can take: " +
                                      PathsOfThisProcessor() + ")"};
        return {path, {}};
    }
    return {std::nullopt, "KORVID_SCAN_PATH=" + std::string(setting) +
                              ": no such path (plain, sse2 or avx2; this processor can take: " +
                              PathsOfThisProcessor() + ")"};
}

const ScanPathChoice& ChosenScanPath() {
    static const ScanPathChoice chosen = ScanPathOf(std::getenv("KORVID_SCAN_PATH"));
    return chosen;
}

} // namespace korvid::wide
