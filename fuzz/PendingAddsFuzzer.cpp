// SPDX-License-Identifier: GPL-3.0-or-later
// What the list of reports waiting for the history may hold: a file beside the settings, which a
// user may edit or a disk may damage. Only absolute paths come out, each once, at most the list's
// limit of them, and writing them out and reading them again gives the same list.
#include "history/PendingAdds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvid::PendingAdds;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> reports = PendingAdds::ReportsOfText(text);
    if (reports.size() > PendingAdds::kMostReports)
        std::abort();
    for (auto report = reports.begin(); report != reports.end(); ++report) {
        if (report->empty() || report->front() != '/' || report->find('\0') != std::string::npos ||
            std::find(reports.begin(), report, *report) != report)
            std::abort();
    }
    if (PendingAdds::ReportsOfText(PendingAdds::TextOf(reports)) != reports)
        std::abort();
    return 0;
}
