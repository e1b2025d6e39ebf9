// SPDX-License-Identifier: GPL-3.0-or-later
// korvid-make-report [--mixed] MEGABYTES [SEED] > report.html
// Writes a large call-detail report for benchmarks: in the sample's one tidy shape, or with
// --mixed in the many shapes that saved pages take.
#include "bench/ReportGenerator.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    auto shape = korvid::bench::ReportShape::Tidy;
    if (argc > 1 && std::string_view(argv[1]) == "--mixed") {
        shape = korvid::bench::ReportShape::Mixed;
        --argc;
        ++argv;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: korvid-make-report [--mixed] MEGABYTES [SEED] > report.html\n";
        return 2;
    }
    const double megabytes = std::strtod(argv[1], nullptr);
    const auto seed = argc == 3 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1u;
    if (!(megabytes > 0)) {
        std::cerr << "korvid-make-report: the size must be a positive number of megabytes\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    korvid::bench::WriteReport(std::cout, static_cast<std::uint64_t>(megabytes * 1024 * 1024), seed, shape);
    return std::cout.good() ? 0 : 1;
}
