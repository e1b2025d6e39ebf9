// SPDX-License-Identifier: GPL-3.0-or-later
// What filling the chart window's "Что если" tab costs over a history: one read of its sessions
// into the night table, the best windows of six hours and their table by billing period, as the
// tab's own thread does it, with a night period declared.
// Usage: korvid-what-if-fill HISTORY [RUNS]   prints the median wall and CPU seconds of RUNS fills.
#include "chart/WhatIfSource.h"
#include "chart/WhatIfTables.h"
#include "periods/PeriodText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s HISTORY [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    korvid::WhatIfSource source;
    source.historyPath = argv[1];
    source.usePeriods = true;
    korvid::Period nights = korvid::DefaultPeriod();
    korvid::ParseStoredPeriod("1;01.01.2000,31.12.2040;03:00,08:00", nights);
    source.periods = {nights};
    std::vector<double> walls;
    std::vector<double> cpus;
    std::size_t rows = 0;
    for (int run = 0; run < runs; ++run) {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        korvid::WhatIfAnswer answer;
        korvid::CountWhatIf(source, std::nullopt, answer);
        if (answer.error) {
            std::fprintf(stderr, "%s\n", answer.error->c_str());
            return 1;
        }
        const std::vector<korvid::NightWindow> best = korvid::BestNightWindows(*answer.nights, 6);
        rows = korvid::NightWindowsTable(*answer.nights, 6, best).rows.size();
        cpus.push_back(double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        walls.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf("%.3f %.3f %zu\n", walls[walls.size() / 2], cpus[cpus.size() / 2], rows);
    return 0;
}
