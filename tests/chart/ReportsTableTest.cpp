// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ReportsTable.h"

#include "support/CalendarDayOf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace korvid {
namespace {

// Local time is UTC for the length of a test, so that the times it reads are the same anywhere.
class InUtc {
public:
    // Copies the old TZ before overwriting it, as the pointer from getenv may not outlive setenv.
    // An unset TZ leaves m_zone empty, which is a different state from a TZ set to an empty
    // string. tzset makes the C library take up the new zone.
    InUtc() {
        if (const char* zone = std::getenv("TZ"))
            m_zone = zone;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // Puts the zone back even when an assertion leaves the test early. A TZ that was unset is
    // removed again, not set to an empty string.
    ~InUtc() {
        if (m_zone)
            ::setenv("TZ", m_zone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> m_zone;
};

TEST(ReportsTable, listsEachReportWithItsDaysSessionsAndWhenItWasAdded) {
    const InUtc utc;
    RecordedReport march;
    march.path = "/home/u/reports/march, 2012.htm";
    march.span = CoveredSpan{test::Day("2012.03.01"), test::Day("2012.03.04")};
    march.sessions = 12;
    march.addedAt = 1330956000; // 2012-03-05 14:00 UTC
    RecordedReport undated;
    undated.path = "/home/u/reports/news.htm";
    // Span and sessions keep their defaults, which read as "нет" and "0" in the row; time 0 shows
    // as the epoch.
    undated.addedAt = 0;

    const ChartTable table = RecordedReportsTable({march, undated});

    EXPECT_EQ(table.name, "Отчёты в истории");
    EXPECT_EQ(table.headers, (std::vector<std::string>{"Отчёт", "Дни", "Сеансов", "Добавлен"}));
    EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{
                              {"/home/u/reports/march, 2012.htm", "2012.03.01 - 2012.03.04", "12", "2012.03.05 14:00"},
                              {"/home/u/reports/news.htm", "нет", "0", "1970.01.01 00:00"},
                          }));
    EXPECT_TRUE(RecordedReportsTable({}).rows.empty());
}

} // namespace
} // namespace korvid
