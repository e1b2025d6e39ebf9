// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CountHarness.h"
#include "support/HistoryTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvid::cli {
namespace {

using namespace harness;

// Runs korvid-count with --alert and checks the state line it prints and the exit status a script
// would act on: 0 for no alert, 10 for a warning, 11 for a used-up limit. The fixture writes small
// reports into a temporary folder, and Count returns the status and both output streams. The plan
// comes from options or a settings file, and the days come from a report or from a history filled
// by earlier --remember runs.
class CountAlertTest : public ::testing::Test {
protected:
    std::string Report(const std::string& name, const std::vector<test::ReportRow>& rows) {
        return m_dir.Write(name, test::ReportHtml(rows));
    }

    // GoogleTest makes a new fixture for each test, so files with the same name in two tests do
    // not meet.
    test::TempDir m_dir;
};

TEST_F(CountAlertTest, printsTheStateAndExitsByIt) {
    // March 2012 seen to its last day: the forecast is what was used.
    const std::string march = Report("march.htm", {{"01.03.2012", "10:00:00", 600}, {"31.03.2012", "23:00:00", 250}});
    struct Case {
        std::vector<std::string> options;
        int status;
        const char* line;
    };
    // 850 KB of 1024 KB is 83 %. A warning share of 84 is not reached, while 83 is, so the share
    // itself already warns. Of 2 MB the same traffic is about 42 %.
    const Case cases[] = {
        {{"--plan-limit", "1"}, 10, "Состояние: Внимание: израсходовано 83 % лимита\n"},
        {{"--plan-limit", "1", "--plan-warn", "84"}, 0, "Состояние: В норме\n"},
        {{"--plan-limit", "1", "--plan-warn", "83"}, 10, "Состояние: Внимание: израсходовано 83 % лимита\n"},
        {{"--plan-limit", "2"}, 0, "Состояние: В норме\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        // Keeps the settings of whoever runs the tests out of the result.
        std::vector<std::string> arguments = {"--no-settings"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {"--alert", march});
        const Outcome run = Count(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.line);
        EXPECT_EQ(run.err, "");
    }
    // The sample holds 657865 KB, about 642 MB, which is above 500 MB.
    const Outcome over = Count({"--no-settings", "--plan-limit", "500", "--alert", kSample});
    EXPECT_EQ(over.status, 11);
    EXPECT_EQ(over.out, "Состояние: Лимит исчерпан\n");
    // The sample's four days forecast far beyond 1000 MB, though only 64 % of it is used.
    const Outcome forecast = Count({"--no-settings", "--plan-limit", "1000", "--alert", kSample});
    // About 642 MB in 4 days comes to some 4979 MB for the 31 days of March. The forecast alone is
    // enough for a warning.
    EXPECT_EQ(forecast.status, 10);
    EXPECT_EQ(forecast.out, "Состояние: Внимание: израсходовано 64 % лимита, прогноз выше лимита\n");
}

// The report stands at 83 %: below the 90 of the settings file, above the 80 of the command line.
// The limit still comes from the file in both runs, so an option replaces its own setting and
// leaves the other in force.
TEST_F(CountAlertTest, takesTheWarningShareFromTheSettingsUnlessTheCommandLineSaysOtherwise) {
    const std::string march = Report("march.htm", {{"01.03.2012", "10:00:00", 600}, {"31.03.2012", "23:00:00", 250}});
    const std::string ini = m_dir.Write("Korvid.ini", "[Settings]\r\nPlanLimitMB=1\r\nPlanWarnPercent=90\r\n");
    EXPECT_EQ(Count({"--settings", ini, "--alert", march}).status, 0);
    EXPECT_EQ(Count({"--settings", ini, "--plan-warn", "80", "--alert", march}).status, 10);
    const Outcome json = Count({"--settings", ini, "--json", march});
    // The daily budget is null because the data reaches the last day of the period and no day is
    // left to spend on.
    EXPECT_NE(json.out.find("\"state\": \"ok\",\n    \"warn_percent\": 90,\n    \"daily_budget_kb\": null\n"),
              std::string::npos)
        << json.out;
}

// 1 is a report that cannot be read, 2 a request without a plan, 3 a history file that cannot be
// used. They stay apart from the alert statuses 10 and 11, and standard output stays empty, so a
// script does not take an error for a state.
TEST_F(CountAlertTest, statusesOneTwoAndThreeKeepTheirMeanings) {
    const Outcome noPlan = Count({"--no-settings", "--alert", kSample});
    EXPECT_EQ(noPlan.status, 2);
    EXPECT_EQ(noPlan.out, "");
    EXPECT_EQ(noPlan.err, "korvid-count: плана нет: дайте --plan-limit MB или задайте PlanLimitMB в разделе "
                          "[Settings] файла настроек\n");

    const Outcome missing =
        Count({"--no-settings", "--plan-limit", "5", "--alert", (m_dir.path() / "missing.htm").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");

    const std::string notHistory = m_dir.Write("notes.sqlite", "not a history, only words\n");
    const Outcome damaged =
        Count({"--no-settings", "--plan-limit", "5", "--history-file", notHistory, "--history", "--alert"});
    EXPECT_EQ(damaged.status, 3);
    EXPECT_EQ(damaged.out, "");

    // Nothing dated, nothing used.
    const std::string undated = Report("undated.htm", {{"", "", 5}});
    // A report without dates is no error: the status is 0 and a sentence takes the place of the
    // state.
    const Outcome none = Count({"--no-settings", "--plan-limit", "5", "--alert", undated});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "В отчёте нет ни одного дня с датой: считать расход по лимиту не из чего.\n");
}

TEST_F(CountAlertTest, theHistorysAlertIsThePlanOverTheHistory) {
    const std::string history = (m_dir.path() / "history.sqlite").string();
    const std::string early = Report("early.htm", {{"02.05.2012", "10:00:00", 800}});
    const std::string late = Report("late.htm", {{"31.05.2012", "10:00:00", 100}});
    // The same command runs three times while the history grows, so each change in its answer
    // comes from the report added in between.
    const std::vector<std::string> alert = {"--no-settings",  "--plan-limit", "1",         "--plan-warn", "90",
                                            "--history-file", history,        "--history", "--alert"};
    EXPECT_EQ(Count(alert).out, "История пуста: в ней нет ни одного сеанса с датой.\n");
    // The last day alone forecasts 31 such days.
    ASSERT_EQ(Count({"--history-file", history, "--remember", late}).status, 0);
    // 100 KB of 1024 KB rounds to 10 %. Seen on one day, it forecasts 100 * 31 = 3100 KB, above
    // the limit.
    const Outcome lateOnly = Count(alert);
    EXPECT_EQ(lateOnly.status, 10);
    EXPECT_EQ(lateOnly.out, "Состояние: Внимание: израсходовано 10 % лимита, прогноз выше лимита\n");
    // With the earlier report, 900 KB in 30 days seen: 88 %, and a forecast of 930 KB.
    ASSERT_EQ(Count({"--history-file", history, "--remember", early}).status, 0);
    // 88 % is below the warning share of 90, and 930 KB is below 1024 KB, so both reasons for a
    // warning are gone. More traffic lowered the forecast because it is spread over more days.
    const Outcome both = Count(alert);
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(both.out, "Состояние: В норме\n");
}

} // namespace
} // namespace korvid::cli
