// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CountHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvid::cli {
namespace {

using namespace harness;

// Billing day 2 leaves out 1 March. The days from 2 to 4 March hold 525694 KB, of which the night
// period takes off 357504, leaving 168190 KB, or 164.248 MB. Over 3 days that is about 56063 KB a
// day, so 31 days give 1697.229 MB, and the 139010 KB left run out on the third day after 4 March.
// The state is a warning at only 55% because the forecast exceeds the limit.
TEST(CountPlan, printsThePlanOfTheSampleReport) {
    const Outcome run = Count({"--no-settings", "--split", "--period", kNights, "--plan-limit", "300", "--billing-day",
                               "2", "--plan", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Расчётный период: 2012.03.02 - 2012.04.01 (день 3 из 31)\n"
                       "Израсходовано: 164.248 MB из 300.000 MB (55%)\n"
                       "Осталось: 135.752 MB\n"
                       "Прогноз на конец периода: 1697.229 MB\n"
                       "Лимит закончится: 2012.03.07 (при нынешнем расходе)\n"
                       "Состояние: Внимание: израсходовано 55 % лимита, прогноз выше лимита\n"
                       "Можно тратить: 4.848 MB в день до конца периода (28 дней)\n");
}

TEST(CountPlan, takesThePlanFromTheSettingsFileUnlessTheCommandLineSaysOtherwise) {
    test::TempDir dir;
    const std::string ini = dir.Write("Korvid.ini", "[Settings]\r\nPlanLimitMB=1000\r\nBillingDay=3\r\n");
    // Billing day 3 keeps only 3 and 4 March: 115497 + 704 = 116201 KB, which is 113.478 MB. No
    // period is set, so all of it counts against the limit.
    const Outcome stored = Count({"--settings", ini, "--plan", kSample});
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out.substr(0, stored.out.find('\n')), "Расчётный период: 2012.03.03 - 2012.04.02 (день 2 из 31)");
    EXPECT_NE(stored.out.find("Израсходовано: 113.478 MB из 1000.000 MB (11%)\n"), std::string::npos) << stored.out;

    // Both stored values give way to the command line. With 500 MB, or 512000 KB, from 1 March,
    // the first two days add up to 541664 KB, so the limit is passed on 2 March.
    const Outcome overridden =
        Count({"--settings", ini, "--billing-day", "1", "--plan-limit", "500", "--plan", kSample});
    EXPECT_NE(overridden.out.find("Лимит исчерпан: 2012.03.02\n"), std::string::npos) << overridden.out;

    // A limit of 0 replaces the stored 1000 and leaves no plan to print, so --plan ends with
    // status 2 and an empty standard output.
    const Outcome noPlan = Count({"--settings", ini, "--plan-limit", "0", "--plan", kSample});
    EXPECT_EQ(noPlan.status, 2);
    EXPECT_EQ(noPlan.out, "");
    EXPECT_NE(noPlan.err.find("--plan-limit"), std::string::npos);
}

TEST(CountPlan, noPlanFiguresWithoutADayOrAPeriodInTheCalendar) {
    test::TempDir dir;
    const std::string undated = dir.Write("undated.htm", "<table><tr><td>5 KB</td></tr></table>");
    // A report without dates is not an error: the status is 0 and a sentence stands in for the
    // figures. JSON keeps the plan key and sets it to null.
    const Outcome plan = Count({"--no-settings", "--plan-limit", "10", "--plan", undated});
    EXPECT_EQ(plan.status, 0);
    EXPECT_EQ(plan.out, "В отчёте нет ни одного дня с датой: считать расход по лимиту не из чего.\n");

    const Outcome json = Count({"--no-settings", "--plan-limit", "10", "--json", undated});
    EXPECT_NE(json.out.find("\"plan\": null,\n"), std::string::npos) << json.out;

    // The period holding 5 January 1601 would start in December 1600, before the calendar.
    const std::string first = dir.Write("first.htm", "<table><tr><td>05.01.1601</td><td>5 KB</td></tr></table>");
    const Outcome edge = Count({"--no-settings", "--plan-limit", "10", "--billing-day", "15", "--plan", first});
    EXPECT_EQ(edge.status, 0);
    EXPECT_EQ(edge.out, "Расчётный период последнего дня отчёта выходит за пределы календаря: считать не из чего.\n");
    // The same report works with billing day 1, since its period then starts on 1 January 1601.
    // The refusal above comes from the start of the period, not from the day in the report.
    EXPECT_NE(Count({"--no-settings", "--plan-limit", "10", "--billing-day", "1", "--plan", first})
                  .out.find("Расчётный период: 1601.01.01 - 1601.01.31"),
              std::string::npos);
}

TEST(CountPlan, jsonAddsTheHoursAndThePlanAndKeepsEveryKey) {
    const Outcome run = Count({"--no-settings", "--plan-limit", "500", "--json", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    // This comparison and the next one split the output at hours_limited_kb and together cover all
    // of it, so a new, moved or renamed key fails the test. The hours add up to used_kb, 657865.
    // That is above 512000, so left_kb and daily_budget_kb stop at 0 instead of going negative.
    // The forecast is 657865 / 4 * 31 = 5098453.75, rounded to 5098454.
    EXPECT_EQ(
        run.out.substr(run.out.find("  \"hours_limited_kb\"")),
        "  \"hours_limited_kb\": [640, 0, 0, 356480, 0, 0, 0, 1024, 12186, 64, 27305, 0, 18774, 0, 42118, 0, 0, 0, "
        "0, 104962, 0, 88192, 0, 6120],\n"
        "  \"hours_unlimited_kb\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],\n"
        "  \"plan\": {\n"
        "    \"limit_kb\": 512000,\n"
        "    \"billing_day\": 1,\n"
        "    \"period_start\": \"2012.03.01\",\n"
        "    \"period_end\": \"2012.03.31\",\n"
        "    \"covered_from\": \"2012.03.01\",\n"
        "    \"used_kb\": 657865,\n"
        "    \"left_kb\": 0,\n"
        "    \"forecast_kb\": 5098454,\n"
        "    \"runs_out\": \"2012.03.02\",\n"
        "    \"state\": \"over\",\n"
        "    \"warn_percent\": 80,\n"
        "    \"daily_budget_kb\": 0\n"
        "  },\n"
        "  \"span\": \"2012.03.01 - 2012.03.04\"\n}\n");
    EXPECT_EQ(run.out.substr(0, run.out.find("  \"hours_limited_kb\"")),
              "{\n  \"limited_kb\": 657865,\n  \"unlimited_kb\": 0,\n  \"total_kb\": 657865,\n"
              "  \"limited_days\": {\n    \"2012.03.01\": 132171,\n    \"2012.03.02\": 409493,\n"
              "    \"2012.03.03\": 115497,\n    \"2012.03.04\": 704\n  },\n  \"unlimited_days\": {},\n");

    // The limit is 102400000 KB, so 101742135 are left for the 27 days after 4 March: 3768227 a
    // day, with the fraction dropped. runs_out is null because the forecast stays under the limit.
    const Outcome lasting = Count({"--no-settings", "--plan-limit", "100000", "--json", kSample});
    EXPECT_NE(lasting.out.find("\"runs_out\": null,\n    \"state\": \"ok\",\n    \"warn_percent\": 80,\n"
                               "    \"daily_budget_kb\": 3768227\n"),
              std::string::npos)
        << lasting.out;
    const Outcome none = Count({"--no-settings", "--json", kSample});
    EXPECT_NE(none.out.find("\"plan\": null,\n"), std::string::npos) << none.out;
}

TEST(CountPlan, aReportStartingInsideThePeriodForecastsFromItsOwnDays) {
    test::TempDir dir;
    const std::string report =
        dir.Write("may.htm", "<table><tr><td>14.05.2012</td><td>10:00:00</td><td>1024 KB</td></tr>"
                             "<tr><td>16.05.2012</td><td>10:00:00</td><td>2048 KB</td></tr></table>");
    // The average covers 14 to 16 May, including the empty 15th: 3072 KB over 3 days is 1 MB a
    // day. Dividing by the 2 days with rows, or by the 16 days elapsed, would give another
    // forecast. All 31 days are then charged at that average, 13 MB of it for the days without
    // data. The budget is 99328 KB / 15, cut to 6621 KB, which prints as 6.466 MB.
    const Outcome plan = Count({"--no-settings", "--plan-limit", "100", "--plan", report});
    ASSERT_EQ(plan.status, 0) << plan.err;
    EXPECT_EQ(plan.out, "Расчётный период: 2012.05.01 - 2012.05.31 (день 16 из 31)\n"
                        "Данных за 01.05 - 13.05 нет: израсходовано не меньше, прогноз по среднему за 14.05 - 16.05\n"
                        "Израсходовано: 3.000 MB из 100.000 MB (3%)\n"
                        "Осталось: 97.000 MB\n"
                        "Прогноз на конец периода: 31.000 MB\n"
                        "Дни без данных (01.05 - 13.05) посчитаны по среднему расходу 1.000 MB в день: около "
                        "13.000 MB сверх израсходованного\n"
                        "Лимита хватит до конца периода (2012.05.31)\n"
                        "Состояние: В норме\n"
                        "Можно тратить: 6.466 MB в день до конца периода (15 дней)\n");

    // covered_from is the first day with data when the report starts inside the period, and so
    // differs from period_start. The forecast of 31 MB appears here as 31744 KB.
    const Outcome json = Count({"--no-settings", "--plan-limit", "100", "--json", report});
    EXPECT_NE(json.out.find("\"period_start\": \"2012.05.01\",\n    \"period_end\": \"2012.05.31\",\n"
                            "    \"covered_from\": \"2012.05.14\",\n"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"forecast_kb\": 31744,"), std::string::npos) << json.out;
}

TEST(CountPlan, csvHasOneRowPerDayOfTheSpan) {
    test::TempDir dir;
    const std::string report =
        dir.Write("gaps.htm", "<table><tr><td>7 KB</td></tr>"
                              "<tr><td>30.12.2012</td><td>04:00:00</td><td>100 KB</td></tr>"
                              "<tr><td>30.12.2012</td><td>12:00:00</td><td>20 KB</td></tr>"
                              "<tr><td>02.01.2013</td><td>05:00:00</td><td>3 KB</td></tr>"
                              "<tr><td>45.13.2012</td><td>05:00:00</td><td>9 KB</td></tr></table>");
    // The nights from 03:00 to 06:00 make the 100 KB at 04:00 and the 3 KB at 05:00 unlimited,
    // while the 20 KB at noon stay limited. Days without records between the first and last date
    // still get a row of zeros, across the turn of the year too.
    const Outcome run =
        Count({"--no-settings", "--split", "--period", "1;01.12.2012,31.01.2013;03:00,06:00", "--csv", report});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "date,limited_kb,unlimited_kb,total_kb\n"
                       "2012-12-30,20,100,120\n"
                       "2012-12-31,0,0,0\n"
                       "2013-01-01,0,0,0\n"
                       "2013-01-02,0,3,3\n");
    // The 7 KB without a date and the 9 KB dated 45.13.2012 belong to no row. Their sum of 16 KB
    // is reported on the error stream, so standard output holds nothing but CSV.
    EXPECT_EQ(
        run.err,
        "korvid-count: записи без календарной даты не вошли ни в одну строку: 16 KB с лимитом, 0 KB без лимита\n");

    const Outcome sample = Count({"--no-settings", "--csv", kSample});
    EXPECT_EQ(sample.err, "");
    EXPECT_EQ(sample.out, "date,limited_kb,unlimited_kb,total_kb\n2012-03-01,132171,0,132171\n"
                          "2012-03-02,409493,0,409493\n2012-03-03,115497,0,115497\n2012-03-04,704,0,704\n");

    // A report without records still yields the header line, so a reader of the CSV finds its
    // columns.
    const std::string empty = dir.Write("empty.htm", "<html></html>");
    EXPECT_EQ(Count({"--no-settings", "--csv", empty}).out, "date,limited_kb,unlimited_kb,total_kb\n");
}

TEST(CountPlan, badPlanValuesExitWithTwoAndSayWhy) {
    // Two of these lists give a bad limit or billing day without asking for --plan, and still
    // fail: values are checked whether or not the chosen view uses them. Status 2 comes with an
    // empty standard output.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--plan-limit", "-5", "--plan", kSample},
             {"--plan-limit", "lots", kSample},
             {"--billing-day", "32", "--plan-limit", "5", "--plan", kSample},
             {"--billing-day", "", kSample},
             {"--plan", "--csv", kSample},
         }) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome run = Count(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("korvid-count: "), std::string::npos);
    }
    EXPECT_NE(Count({"--billing-day", "32", kSample}).err.find("от 1 до 31, а не «32»"), std::string::npos);
}

} // namespace
} // namespace korvid::cli
