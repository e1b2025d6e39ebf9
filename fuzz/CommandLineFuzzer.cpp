// The program's command-line rule on arbitrary argument lists (zero bytes separate the arguments):
// the report it names is always one of the arguments, never a switch.
#include "ArgumentList.h"
#include "CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = korvid::fuzz::ArgumentList(data, size);
    const auto report = korvid::app::ReportPathFromCommandLine(arguments);
    if (!report)
        return 0;
    if (report->empty() || report->front() == '-' ||
        std::find(arguments.begin(), arguments.end(), *report) == arguments.end())
        std::abort();
    return 0;
}
