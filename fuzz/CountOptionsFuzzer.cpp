// SPDX-License-Identifier: GPL-3.0-or-later
// korvid-count's option reading on arbitrary argument lists (zero bytes separate the arguments).
#include "cli/CountOptions.h"
#include "fuzz/ArgumentList.h"
#include "periods/PeriodText.h"
#include "plan/PlanSettings.h"
#include "whatif/CandidatePeriod.h"
#include "whatif/NightWindows.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = korvid::fuzz::ArgumentList(data, size);
    const auto parsed = korvid::cli::ParseCountOptions(arguments);
    if (!parsed.options && parsed.error.empty())
        __builtin_trap();
    // A plan value that gets through is one the counter can compute with.
    if (parsed.options && parsed.options->planLimitMb &&
        (*parsed.options->planLimitMb < 0 || *parsed.options->planLimitMb > korvid::kMaxPlanLimitMb))
        __builtin_trap();
    if (parsed.options && parsed.options->billingDay &&
        (*parsed.options->billingDay < 1 || *parsed.options->billingDay > 31))
        __builtin_trap();
    // The warning share and the night's length are ones the plan and the night windows take, and a
    // candidate is a period the editor would accept.
    if (parsed.options && parsed.options->planWarnPercent &&
        (*parsed.options->planWarnPercent < 1 || *parsed.options->planWarnPercent > 100))
        __builtin_trap();
    if (parsed.options && parsed.options->bestNightHours &&
        (*parsed.options->bestNightHours < korvid::kShortestNight ||
         *parsed.options->bestNightHours > korvid::kLongestNight))
        __builtin_trap();
    if (parsed.options && parsed.options->whatIf &&
        !std::holds_alternative<korvid::Period>(
            korvid::ReadCandidatePeriod(korvid::PeriodStoredText(*parsed.options->whatIf))))
        __builtin_trap();
    if (parsed.options && parsed.options->whatIf && parsed.options->bestNightHours)
        __builtin_trap();
    // The history's commands: each has what it works on, and plain counting touches no history.
    if (parsed.options && !parsed.options->help && !parsed.options->version) {
        using Task = korvid::cli::CountOptions::Task;
        const auto& options = *parsed.options;
        if (options.task == Task::Count && options.historyPath)
            __builtin_trap();
        if (options.task == Task::Remember && options.rememberPaths.empty())
            __builtin_trap();
        if (options.task == Task::Forget && options.forgetPath.empty())
            __builtin_trap();
        if (options.historyPath && options.historyPath->empty())
            __builtin_trap();
        if (options.task != Task::Count && options.task != Task::History &&
            options.output != korvid::cli::CountOptions::Output::Result)
            __builtin_trap();
        using Output = korvid::cli::CountOptions::Output;
        if ((options.whatIf || options.bestNightHours) &&
            ((options.task != Task::Count && options.task != Task::History) ||
             (options.output != Output::Result && options.output != Output::Json)))
            __builtin_trap();
    }
    return 0;
}
