// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The byte tests of every scan path this processor has, for tests that compare the paths.

#include "report/wide/PlainBytes.h"
#include "report/wide/ScanPath.h"

#if defined(__x86_64__)
#include "report/wide/Avx2Bytes.h"
#include "report/wide/Sse2Bytes.h"
#endif

#include <string_view>

namespace korvid::test {

// Calls `check(name, tests)` with the byte tests of each path the processor has.
template <typename Check> void ForEachScanPath(Check&& check) {
    check(std::string_view("plain"), wide::PlainBytes{});
#if defined(__x86_64__)
    check(std::string_view("sse2"), wide::Sse2Bytes{});
    if (wide::ProcessorHas(wide::ScanPath::Avx2))
        check(std::string_view("avx2"), wide::Avx2Bytes{});
#endif
}

} // namespace korvid::test
