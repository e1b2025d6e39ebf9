// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryReading.h"

#include "periods/PeriodMembership.h"

namespace korvid {

// Opens the history, then reads its reports and its daily traffic through the same store, stopping
// at the first failure.
HistoryReading ReadHistory(const std::string& path, bool usePeriods, const PeriodList& periods, std::stop_token stop) {
    HistoryReading reading;
    auto opened = HistoryStore::OpenForReading(path, std::move(stop));
    if (auto* error = std::get_if<HistoryError>(&opened)) {
        reading.error = std::move(*error);
        return reading;
    }
    HistoryStore& store = std::get<HistoryStore>(opened);
    HistoryReportsResult listed = store.Reports();
    if (listed.error) {
        reading.error = std::move(listed.error);
        return reading;
    }
    PeriodMembership membership(periods);
    HistoryTrafficResult traffic = store.Traffic(usePeriods, membership);
    if (traffic.error) {
        reading.error = std::move(traffic.error);
        return reading;
    }
    // Both parts are moved in only after both reads succeeded, so a failed reading carries its
    // error and no half of the data.
    reading.reports = std::move(listed.reports);
    reading.traffic = std::move(traffic.traffic);
    return reading;
}

} // namespace korvid
