// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanState.h"

#include "support/DayRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

using test::Day;

// A plan of March 2012 (billing day 1) as seen on `lastDay`.
PlanForecast Forecast(std::int64_t limitKb, std::int64_t usedKb, std::int64_t forecastKb, int warnPercent = 80,
                      const char* lastDay = "2012.03.20") {
    // Filling the fields by hand allows allowances such as 1000 or 7 KB, which settings in whole
    // megabytes can't give, and a forecast unrelated to the use.
    PlanForecast forecast;
    forecast.period = {Day("2012.03.01"), Day("2012.03.31")};
    forecast.lastDay = Day(lastDay);
    forecast.warnPercent = warnPercent;
    forecast.limitKb = limitKb;
    forecast.usedKb = usedKb;
    // Use past the allowance leaves zero, not a negative rest: 2000 of 1000 KB leaves 0, while -50
    // of 1000 KB leaves 1050.
    forecast.leftKb = std::max<std::int64_t>(0, limitKb - usedKb);
    forecast.forecastKb = forecastKb;
    return forecast;
}

// Use that reaches the allowance is Over whatever the forecast says. Below that, reaching the
// warning share or a forecast strictly above the allowance gives Warning; a forecast equal to the
// allowance does not.
TEST(PlanState, changesAtTheWarningShareTheAllowanceAndAForecastAboveIt) {
    struct Case {
        const char* name;
        PlanForecast forecast;
        PlanState state;
        const char* text;
    };
    // The state follows the exact share and the text a rounded one, so they can seem to disagree:
    // 999 of 1000 KB shows 100 % but is still Warning, and 6 of 7 KB is 85.7 %, shown as 86 %. In
    // the last case the use times 100 does not fit in 64 bits, so a plain multiplication would
    // overflow; the share is 8/9, shown as 89 %.
    const Case cases[] = {
        {"one KB below the warning share", Forecast(1000, 799, 1000), PlanState::Ok, "В норме"},
        {"exactly at the warning share", Forecast(1000, 800, 1000), PlanState::Warning,
         "Внимание: израсходовано 80 % лимита"},
        // 79.6 % shows as 80 %, and is still below the share.
        {"a share that rounds up to the warning share", Forecast(1000, 796, 1000), PlanState::Ok, "В норме"},
        {"a share that is no whole percent", Forecast(7, 6, 7), PlanState::Warning,
         "Внимание: израсходовано 86 % лимита"},
        {"one KB below the allowance", Forecast(1000, 999, 999), PlanState::Warning,
         "Внимание: израсходовано 100 % лимита"},
        {"exactly at the allowance", Forecast(1000, 1000, 1000), PlanState::Over, "Лимит исчерпан"},
        {"past the allowance", Forecast(1000, 5000, 9000), PlanState::Over, "Лимит исчерпан"},
        {"a forecast at the allowance", Forecast(1000, 100, 1000), PlanState::Ok, "В норме"},
        {"a forecast one KB above", Forecast(1000, 100, 1001), PlanState::Warning,
         "Внимание: израсходовано 10 % лимита, прогноз выше лимита"},
        {"a share of 100 warns only at the allowance", Forecast(1000, 999, 1000, 100), PlanState::Ok, "В норме"},
        {"a share of 1", Forecast(1000, 10, 100, 1), PlanState::Warning, "Внимание: израсходовано 1 % лимита"},
        {"nothing used of a share of 1", Forecast(1000, 9, 100, 1), PlanState::Ok, "В норме"},
        // Negative kilobytes (a report may state them) leave more than the allowance.
        {"negative use", Forecast(1000, -50, -70), PlanState::Ok, "В норме"},
        {"an allowance near the 64-bit limit", Forecast(INT64_MAX / 10 * 9, INT64_MAX / 10 * 8, 0), PlanState::Warning,
         "Внимание: израсходовано 89 % лимита"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanStateOf(c.forecast), c.state);
        // The forecast is mentioned in the text when it alone causes the warning, as with 100 KB
        // used and 1001 KB forecast.
        EXPECT_EQ(PlanStateText(c.forecast), c.text);
    }
}

// The days that share the rest begin after lastDay, because lastDay itself already counts as
// spent: seen on the 20th, March has 11 days to go.
TEST(PlanState, dailyBudgetIsWhatIsLeftOverTheDaysAfterTheLastDay) {
    struct Case {
        const char* name;
        PlanForecast forecast;
        // nullopt on the period's last day, when no day is left to divide by; 0 when days are left
        // but the allowance is gone.
        std::optional<std::int64_t> budget;
        const char* line;
    };
    // The day counts 1, 3 and 11 take three different Russian word forms, and 11 does not follow 1
    // although it ends in the same digit. On the last day the line gives the whole rest, 2048 KB
    // as 2.000 MB, without a rate per day.
    const Case cases[] = {
        // 11 days after the 20th: 673,700 KB / 11 = 61,245.45...
        {"rounded down", Forecast(1048576, 1048576 - 673700, 0), 61245,
         "Можно тратить: 59.810 MB в день до конца периода (11 дней)"},
        {"the day before the last", Forecast(3072, 1024, 0, 80, "2012.03.30"), 2048,
         "Можно тратить: 2.000 MB в день до конца периода (1 день)"},
        {"three days left", Forecast(3072, 0, 0, 80, "2012.03.28"), 1024,
         "Можно тратить: 1.000 MB в день до конца периода (3 дня)"},
        {"the period's last day", Forecast(3072, 1024, 0, 80, "2012.03.31"), std::nullopt,
         "Можно тратить: 2.000 MB до конца периода (последний день)"},
        {"the allowance used up", Forecast(1000, 1000, 0), 0,
         "Можно тратить: 0.000 MB в день до конца периода (11 дней)"},
        {"used up on the last day", Forecast(1000, 2000, 0, 80, "2012.03.31"), std::nullopt,
         "Можно тратить: 0.000 MB до конца периода (последний день)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyBudgetKb(c.forecast), c.budget);
        const std::vector<std::string> lines = PlanStateLines(c.forecast);
        // The size is asserted because both lines are indexed next.
        ASSERT_EQ(lines.size(), 2u);
        // The first line reuses PlanStateText, so the wording is checked in the test above and
        // just its prefix here.
        EXPECT_EQ(lines[0], "Состояние: " + PlanStateText(c.forecast));
        EXPECT_EQ(lines[1], c.line);
    }
}

TEST(PlanState, theForecastCarriesTheWarningShareOfTheSettings) {
    // Rows on the 1st and the 31st make the whole period seen, so the forecast equals the 800 KB
    // used and stays below 1024 KB. That leaves the warning share as the one thing that can change
    // the state.
    const DatedTraffic traffic = test::TrafficOfRows({{"2012.03.01", 700}, {"2012.03.31", 100}});
    const std::optional<PlanForecast> warned = ForecastPlan(traffic, PlanSettings{1, 1, 75});
    ASSERT_TRUE(warned);
    EXPECT_EQ(warned->warnPercent, 75);
    EXPECT_EQ(PlanStateOf(*warned), PlanState::Warning); // 800 KB of 1024: 78 %
    // With the share left out of the settings the default applies, and it must lie above 78 %.
    EXPECT_EQ(PlanStateOf(*ForecastPlan(traffic, PlanSettings{1, 1})), PlanState::Ok);
}

TEST(PlanState, namesReadBackAndNothingElseReads) {
    // Going through the name and back keeps the two functions in step; a state added to the enum
    // has to be added to this list as well.
    for (const PlanState state : {PlanState::Ok, PlanState::Warning, PlanState::Over})
        EXPECT_EQ(PlanStateOfName(PlanStateName(state)), state);
    // Names match exactly: other letter case, spaces at either end, a shortened name or a number
    // is refused, not read leniently.
    for (const char* bad : {"", "OK", "warn", " over", "over ", "2"})
        EXPECT_FALSE(PlanStateOfName(bad)) << bad;
}

} // namespace
} // namespace korvid
