// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryStore.h"
#include "history/SqliteStatement.h"
#include "support/ReportHtml.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvid::test {

// Gives tests a writable history store, its sessions summed into days, and those days added up to
// one figure in KB.
inline HistoryStore OpenHistoryForWriting(const std::string& path) {
    auto opened = HistoryStore::OpenForWriting(path);
    if (const auto* error = std::get_if<HistoryError>(&opened))
        ADD_FAILURE() << error->Text();
    // After a failed open this std::get throws std::bad_variant_access, so the test ends here with
    // the error's text already recorded.
    return std::move(std::get<HistoryStore>(opened));
}

// Every kept session summed per day, unsplit.
inline DatedTraffic HistoryTraffic(HistoryStore& store) {
    PeriodList none;
    PeriodMembership membership(none);
    HistoryTrafficResult result = store.Traffic(false, membership);
    // EXPECT does not stop the test: after an error the caller still gets result.traffic.
    EXPECT_FALSE(result.error) << result.error->Text();
    return result.traffic;
}

inline std::int64_t TotalKbOf(const DatedTraffic& traffic) {
    std::int64_t total = 0;
    for (const DayRow& day : traffic.days)
        total += day.TotalKb();
    return total;
}

} // namespace korvid::test
