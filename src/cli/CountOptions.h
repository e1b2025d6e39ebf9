// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvid::cli {

// What `korvid-count` was asked to do.
struct CountOptions {
    enum class Output { Result, Span, Periods, Json, Plan, Csv, Alert };
    // What is done besides counting one report: the report history's commands.
    enum class Task {
        Count,     // count one report; no history is read or written
        Remember,  // --remember REPORT...: add the reports to the history
        History,   // --history: the history's billing periods (or, with --plan, --json, --csv, those views)
        Reports,   // --reports: the reports the history recorded
        Forget,    // --forget REPORT
        ForgetAll, // --forget-all
    };

    Output output = Output::Result;
    Task task = Task::Count;
    std::optional<std::string> historyPath;  // --history-file FILE; empty means the usual place
    std::vector<std::string> rememberPaths;  // the reports of --remember, in order
    std::string forgetPath;                  // the report of --forget
    std::optional<std::string> settingsPath; // --settings FILE; empty means Korvid.ini beside the program
    bool noSettings = false;                 // --no-settings
    PeriodList extraPeriods;                 // --period TEXT, in order, after the stored ones
    std::optional<bool> split;               // --split / --no-split, over the stored switch
    std::optional<std::int64_t> planLimitMb; // --plan-limit MB, over the stored allowance; 0 is no plan
    std::optional<int> billingDay;           // --billing-day N, over the stored billing day
    std::optional<int> planWarnPercent;      // --plan-warn PERCENT, over the stored warning share
    std::optional<Period> whatIf;            // --what-if TEXT: the candidate period to try
    std::optional<int> bestNightHours;       // --best-night H: the length of the night windows to rank
    std::string reportPath;
    bool help = false;
    bool version = false;
};

struct ParsedCountOptions {
    std::optional<CountOptions> options;
    std::string error;      // why the arguments were refused, when options is empty
    bool badPeriod = false; // the refusal is a --period or --what-if text that is no period to take
};

// Reads the arguments after the program's name.
ParsedCountOptions ParseCountOptions(const std::vector<std::string>& arguments);

extern const char* const kCountUsage;

} // namespace korvid::cli
