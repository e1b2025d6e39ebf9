// SPDX-License-Identifier: GPL-3.0-or-later
// korvid-count's option reading on arbitrary argument lists (zero bytes separate the arguments).
#include "cli/CountOptions.h"
#include "fuzz/ArgumentList.h"
#include "plan/PlanSettings.h"

#include <cstdint>
#include <string>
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
    }
    return 0;
}
