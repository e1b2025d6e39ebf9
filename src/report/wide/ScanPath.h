// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid::wide {

// How the scanner's byte tests are built (see ByteTests.h): byte by byte, sixteen bytes a compare
// with SSE2, or 32 with AVX2 and the bit instructions of its years. Every path gives the same
// entries; the tests and the fuzzer run each path the processor has.
enum class ScanPath { Plain, Sse2, Avx2 };

std::string_view NameOf(ScanPath path);
// Whether this build and this processor can take the path.
bool ProcessorHas(ScanPath path);

// A path, or why the one asked for cannot be taken.
struct ScanPathChoice {
    std::optional<ScanPath> path;
    std::string error;
};

// The path that the setting KORVID_SCAN_PATH names ("plain", "sse2" or "avx2"), or the widest this
// processor has when it is unset or empty. A name it does not know, or a path the processor lacks,
// is an error that says which paths there are.
ScanPathChoice ScanPathOf(const char* setting);

// The path of this process, chosen once from the environment: the processor does not change while
// the program runs.
const ScanPathChoice& ChosenScanPath();

} // namespace korvid::wide
