// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes opened as a report history: every answer is a value (a history, an empty one, or
// an error naming the file), never a crash, and a file that is refused is never changed.
#include "fuzz/FuzzFolder.h"
#include "history/HistoryPeriods.h"
#include "history/HistoryStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace korvid;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// The folder, with a small report to add.
const std::string& Folder() {
    [[maybe_unused]] static const bool written = [] {
        std::ofstream(fuzz::FuzzFolder() + "/report.htm")
            << "<table><tr><td>01.03.2012</td><td>10:00:00</td><td>5 KB</td></tr>"
               "<tr><td>02.03.2012</td><td>03:30:00</td><td>7 KB</td></tr></table>";
        return true;
    }();
    return fuzz::FuzzFolder();
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Use(HistoryStore& store, bool writing) {
    const HistoryReportsResult reports = store.Reports();
    PeriodList periods;
    PeriodMembership membership(periods);
    const HistoryTrafficResult traffic = store.Traffic(true, membership);
    if (!traffic.error) {
        std::size_t periodsSeen = 0;
        ForEachHistoryPeriod(traffic.traffic, 31, [&](const HistoryPeriod&) { ++periodsSeen; });
        if (!reports.error)
            ForecastPlan(traffic.traffic, PlanSettings{10, 15}, CoveredSpansOf(reports.reports));
    }
    if (writing) {
        store.AddReport(Folder() + "/report.htm");
        store.Forget(Folder() + "/report.htm");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/history.sqlite";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const bool writing : {false, true}) {
        std::filesystem::remove(path + "-journal");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        auto opened = writing ? HistoryStore::OpenForWriting(path) : HistoryStore::OpenForReading(path);
        if (auto* error = std::get_if<HistoryError>(&opened)) {
            Check(!error->Text().empty() && error->Text().find(path) != std::string::npos);
            Check(Read(path) == bytes);
            continue;
        }
        HistoryStore& store = std::get<HistoryStore>(opened);
        if (store.connection())
            store.connection()->Execute("PRAGMA synchronous = OFF");
        Use(store, writing);
    }
    return 0;
}
