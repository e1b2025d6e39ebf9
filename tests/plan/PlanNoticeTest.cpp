// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanNotice.h"

#include "support/DayRows.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;

// March 2012 (billing day 1) as seen to the 10th, 1 MB allowed.
PlanForecast March(std::int64_t usedKb) {
    // The zero row on the 1st makes the data begin with the period, so no day counts as unseen and
    // the average runs over ten days: 850 KB is 85 KB a day, or 2635 KB over 31 days.
    const std::optional<PlanForecast> forecast =
        ForecastPlan(test::TrafficOfRows({{"2012.03.01", 0}, {"2012.03.10", usedKb}}), PlanSettings{1, 1});
    EXPECT_TRUE(forecast);
    return *forecast;
}

TEST(PlanNotice, aWarningIsToldOncePerPeriodAndTheAllowanceUsedUpOnceMore) {
    const CalendarDay march = Day("2012.03.01");
    const CalendarDay today = Day("2012.03.10");
    struct Case {
        const char* name;
        std::int64_t usedKb;
        // What was last told, as the caller would have kept it; nullopt when nothing has been told
        // yet.
        std::optional<PlanNotified> sent;
        CalendarDay today;
        // The state the notice must carry; nullopt when no notice is due.
        std::optional<PlanState> told;
    };
    // Against 1024 KB, 100 KB forecasts 310 KB and is on track, 850 KB is past the default warning
    // share and 2000 KB is used up. Within one period a notice is due when the state is worse than
    // the one told, never when it is equal or milder.
    const Case cases[] = {
        {"on track", 100, std::nullopt, today, std::nullopt},
        {"a first warning", 850, std::nullopt, today, PlanState::Warning},
        {"the same warning again", 850, PlanNotified{march, PlanState::Warning}, today, std::nullopt},
        {"used up after a warning", 2000, PlanNotified{march, PlanState::Warning}, today, PlanState::Over},
        {"used up again", 2000, PlanNotified{march, PlanState::Over}, today, std::nullopt},
        {"a warning after used up", 850, PlanNotified{march, PlanState::Over}, today, std::nullopt},
        {"a warning of a new period", 850, PlanNotified{Day("2012.02.01"), PlanState::Over}, today, PlanState::Warning},
        {"a period before the one told", 2000, PlanNotified{Day("2012.04.01"), PlanState::Warning}, today,
         std::nullopt},
        {"on the period's last day", 2000, std::nullopt, Day("2012.03.31"), PlanState::Over},
        {"a period that has ended", 2000, std::nullopt, Day("2012.04.01"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PlanNotice> notice = PlanNoticeToSend(March(c.usedKb), c.sent, c.today);
        // This has to stop the case on a mismatch, since c.told is dereferenced below whenever
        // there is a notice.
        ASSERT_EQ(notice.has_value(), c.told.has_value());
        if (notice) {
            // The period's first day, not today, identifies the period, so the record stays equal
            // on later days of March.
            EXPECT_EQ(notice->notified, (PlanNotified{march, *c.told}));
        }
    }
}

TEST(PlanNotice, namesTheStateAndGivesTheShareTheForecastAndTheRunOutDay) {
    // 850 of 1024 KB is 83 %. At 85 KB a day the allowance lasts 12.05 days, so it runs out on the
    // 13th. The forecast is above the allowance too, but the summary leaves that out once the
    // share itself warns.
    const std::optional<PlanNotice> warning = PlanNoticeToSend(March(850), std::nullopt, Day("2012.03.10"));
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->summary, "Внимание: израсходовано 83 % лимита");
    EXPECT_EQ(warning->body, "Израсходовано: 0.830 MB из 1.000 MB (83%)\n"
                             "Прогноз на конец периода: 2.573 MB\n"
                             "Лимит закончится: 2012.03.13 (при нынешнем расходе)");
    // The whole 2000 KB fell on the 10th, so that is the day the allowance was used up, and the
    // last line names it in place of an expected day.
    const std::optional<PlanNotice> over = PlanNoticeToSend(March(2000), std::nullopt, Day("2012.03.10"));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->summary, "Лимит исчерпан");
    EXPECT_EQ(over->body, "Израсходовано: 1.953 MB из 1.000 MB (195%)\n"
                          "Прогноз на конец периода: 6.055 MB\n"
                          "Лимит исчерпан: 2012.03.10");
}

} // namespace
} // namespace korvid
