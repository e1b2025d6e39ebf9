#include "PlanSummary.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

DatedTraffic Traffic(std::vector<std::pair<const char*, std::int64_t>> limitedDays) {
    DatedTraffic traffic;
    for (const auto& [key, kb] : limitedDays)
        traffic.days.push_back({CalendarDayOfKey(key).value(), kb, 0});
    return traffic;
}

using Lines = std::vector<std::string>;

TEST(PlanSummary, saysWhenTheAllowanceRunsOutAtTheRateSoFar) {
    const auto forecast = ForecastPlan(Traffic({{"2012.03.15", 200}, {"2012.03.17", 300}}), PlanSettings{1, 15});
    ASSERT_TRUE(forecast);
    EXPECT_EQ(PlanSummaryLines(*forecast), (Lines{
                                               "Расчётный период: 2012.03.15 - 2012.04.14 (день 3 из 31)",
                                               "Израсходовано: 0.488 MB из 1.000 MB (49%)",
                                               "Осталось: 0.512 MB",
                                               "Прогноз на конец периода: 5.046 MB",
                                               "Лимит закончится: 2012.03.21 (при нынешнем расходе)",
                                           }));
}

TEST(PlanSummary, saysTheDayTheAllowanceWasUsedUp) {
    const auto forecast =
        ForecastPlan(Traffic({{"2012.03.01", 600}, {"2012.03.02", 424}, {"2012.03.03", 64}}), PlanSettings{1, 1});
    ASSERT_TRUE(forecast);
    const Lines lines = PlanSummaryLines(*forecast);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Израсходовано: 1.063 MB из 1.000 MB (106%)"); // 1088 KB, an exact half rounded up
    EXPECT_EQ(lines[2], "Осталось: 0.000 MB");
    EXPECT_EQ(lines[4], "Лимит исчерпан: 2012.03.02");
}

TEST(PlanSummary, saysTheAllowanceLastsAndWhatItLeftOut) {
    DatedTraffic traffic = Traffic({{"2012.03.01", 1024}});
    traffic.limitedKbWithoutDate = 512;
    const auto forecast = ForecastPlan(traffic, PlanSettings{31, 1});
    ASSERT_TRUE(forecast);
    const Lines lines = PlanSummaryLines(*forecast);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "Прогноз на конец периода: 31.000 MB");
    EXPECT_EQ(lines[4], "Лимита хватит до конца периода (2012.03.31)");
    EXPECT_EQ(lines[5], "Не учтено (записи без даты): 0.500 MB");
}

TEST(PlanSummary, percentRoundsHalvesUpAndNeverOverflows) {
    struct Case {
        std::int64_t used, limit, percent;
    };
    const Case cases[] = {
        {0, 1024, 0}, {1, 200, 1},       {1, 201, 0},   {199, 200, 100}, {5, 1000, 1},
        {4, 1000, 0}, {2048, 1024, 200}, {-5, 1000, 0}, {-6, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.limit));
        EXPECT_EQ(UsedPercent(c.used, c.limit), c.percent);
    }
    EXPECT_EQ(UsedPercent(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(UsedPercent(INT64_MAX, INT64_MAX), 100);
    EXPECT_EQ(UsedPercent(5, 0), 0);
}

} // namespace
} // namespace korvid
