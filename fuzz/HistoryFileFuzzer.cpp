// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes opened as a report history, read and then changed: every answer is a value (a
// history, an empty one, or an error naming the file), never a crash. A read never changes the
// file; a change that is refused leaves it byte for byte as it was, and every change refuses a file
// that a read found damaged, not a history, or too new.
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

// Aborts rather than asserts, so the checks also hold in builds with NDEBUG; the fuzzer reports
// the abort as a crash.
void Check(bool holds) {
    if (!holds)
        std::abort();
}

// The folder, with a small report to add.
const std::string& Folder() {
    // Only the initialisation matters, and it runs once per process. The temporary stream closes
    // at the end of its statement, so the report is complete before anyone reads it.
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

void Reset(const std::string& path, const std::string& bytes) {
    std::filesystem::remove(path + "-journal");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void CheckNamesFile(const HistoryError& error, const std::string& path) {
    Check(!error.Text().empty() && error.Text().find(path) != std::string::npos);
}

// What a read found wrong, if anything.
std::optional<HistoryError> ReadAll(const std::string& path) {
    auto opened = HistoryStore::OpenForReading(path);
    if (auto* error = std::get_if<HistoryError>(&opened))
        return *error;
    HistoryStore& store = std::get<HistoryStore>(opened);
    HistoryReportsResult reports = store.Reports();
    PeriodList periods;
    PeriodMembership membership(periods);
    HistoryTrafficResult traffic = store.Traffic(true, membership);
    if (!traffic.error) {
        std::size_t periodsSeen = 0;
        ForEachHistoryPeriod(traffic.traffic, 31, [&](const HistoryPeriod&) { ++periodsSeen; });
        if (!reports.error)
            ForecastPlan(traffic.traffic, PlanSettings{10, 15}, CoveredSpansOf(reports.reports));
    }
    // A read that fails gives nothing else.
    Check(!reports.error || reports.reports.empty());
    Check(!traffic.error || !traffic.traffic.HasDays());
    return reports.error ? reports.error : traffic.error;
}

bool RefusedForGood(const std::optional<HistoryError>& error) {
    using Kind = HistoryError::Kind;
    return error && (error->kind == Kind::Damaged || error->kind == Kind::NotAHistory || error->kind == Kind::TooNew);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/history.sqlite";
    const std::string report = Folder() + "/report.htm";
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    Reset(path, bytes);
    const std::optional<HistoryError> readError = ReadAll(path);
    if (readError)
        CheckNamesFile(*readError, path);
    Check(Read(path) == bytes);

    Reset(path, bytes);
    auto opened = HistoryStore::OpenForWriting(path);
    if (auto* error = std::get_if<HistoryError>(&opened)) {
        CheckNamesFile(*error, path);
        Check(Read(path) == bytes);
        return 0;
    }
    HistoryStore& store = std::get<HistoryStore>(opened);
    if (store.connection())
        store.connection()->Execute("PRAGMA synchronous = OFF");
    const HistoryAddResult added = store.AddReport(report);
    if (added.error) {
        CheckNamesFile(*added.error, path);
        Check(Read(path) == bytes);
    }
    Check(!RefusedForGood(readError) || added.error);
    const HistoryForgetResult forgotten = store.Forget(report);
    Check(!forgotten.error || !added.error || Read(path) == bytes);
    return 0;
}
