// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountOptions.h"

#include <gtest/gtest.h>

namespace korvid::cli {
namespace {

using Output = CountOptions::Output;

TEST(CountOptions, readsEveryOption) {
    const auto parsed =
        ParseCountOptions({"--settings", "my.ini", "--period", "1;01.03.2012,31.03.2012;03:00,08:00",
                           "--period=0;01.03.2012,01.03.2012;14:00,16:30", "--no-split", "--json", "report.htm"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CountOptions& options = *parsed.options;
    EXPECT_EQ(options.settingsPath, "my.ini");
    EXPECT_FALSE(options.noSettings);
    ASSERT_EQ(options.extraPeriods.size(), 2u);
    EXPECT_EQ(options.extraPeriods[0].kind, PeriodKind::TurboNights);
    EXPECT_EQ(options.extraPeriods[1].dateTime2.wMinute, 30);
    EXPECT_EQ(options.split, false);
    EXPECT_EQ(options.output, Output::Json);
    EXPECT_EQ(options.reportPath, "report.htm");
}

TEST(CountOptions, defaultsToTheResultTextOfOneReport) {
    const auto parsed = ParseCountOptions({"report.htm"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->output, Output::Result);
    EXPECT_FALSE(parsed.options->settingsPath);
    EXPECT_FALSE(parsed.options->split);
}

TEST(CountOptions, periodsNeedNoReportAndDoubleDashEndsOptions) {
    EXPECT_TRUE(ParseCountOptions({"--no-settings", "--periods"}).options);
    const auto parsed = ParseCountOptions({"--", "--odd-name.htm"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->reportPath, "--odd-name.htm");
    EXPECT_EQ(ParseCountOptions({"-"}).options->reportPath, "-");
}

TEST(CountOptions, refusesWhatItCannotDo) {
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"--split"},
        {"--frobnicate", "r.htm"},
        {"-x", "r.htm"},
        {"a.htm", "b.htm"},
        {"--settings"},
        {"--settings", "a.ini", "--no-settings", "r.htm"},
        {"--settings", "a.ini", "--settings", "b.ini", "r.htm"},
        {"--span", "--json", "r.htm"},
        {"--json=yes", "r.htm"},
        {"--period"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = ParseCountOptions(arguments);
        EXPECT_FALSE(parsed.options) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_FALSE(parsed.badPeriod);
    }
}

TEST(CountOptions, refusesAPeriodTextThatDoesNotReadBack) {
    for (const char* text : {"1;01.03.2012,31.03.2012;03:00", "12;01.03.2012,01.03.2012;14:00,16:30", ""}) {
        const auto parsed = ParseCountOptions({"--period", text, "r.htm"});
        EXPECT_FALSE(parsed.options) << text;
        EXPECT_TRUE(parsed.badPeriod) << text;
    }
}

} // namespace
} // namespace korvid::cli

namespace korvid::cli {
namespace {

TEST(CountOptions, readsThePlanOptionsAndTheNewViews) {
    const auto parsed = ParseCountOptions({"--plan-limit", "2048", "--billing-day=15", "--plan", "r.htm"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->planLimitMb, 2048);
    EXPECT_EQ(parsed.options->billingDay, 15);
    EXPECT_EQ(parsed.options->output, CountOptions::Output::Plan);

    const auto csv = ParseCountOptions({"--csv", "--plan-limit=0", "r.htm"});
    ASSERT_TRUE(csv.options) << csv.error;
    EXPECT_EQ(csv.options->output, CountOptions::Output::Csv);
    EXPECT_EQ(csv.options->planLimitMb, 0);
    EXPECT_FALSE(csv.options->billingDay);
}

TEST(CountOptions, refusesBadPlanValuesAndViewsTogether) {
    const std::vector<std::vector<std::string>> refused = {
        {"--plan-limit", "-1", "r.htm"},
        {"--plan-limit", "abc", "r.htm"},
        {"--plan-limit", "", "r.htm"},
        {"--plan-limit", "12MB", "r.htm"},
        {"--plan-limit", "9007199254740992", "r.htm"},
        {"--plan-limit=99999999999999999999999", "r.htm"},
        {"--plan-limit"},
        {"--billing-day", "0", "r.htm"},
        {"--billing-day", "32", "r.htm"},
        {"--billing-day", "-3", "r.htm"},
        {"--billing-day", "first", "r.htm"},
        {"--billing-day=", "r.htm"},
        {"--billing-day"},
        {"--plan", "--csv", "r.htm"},
        {"--plan", "--json", "r.htm"},
        {"--csv", "--span", "r.htm"},
        {"--periods", "--plan"},
        {"--csv=yes", "r.htm"},
        {"--plan"},
        {"--csv"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = ParseCountOptions(arguments);
        EXPECT_FALSE(parsed.options) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_FALSE(parsed.badPeriod);
    }
}

} // namespace
} // namespace korvid::cli

namespace korvid::cli {
namespace {

TEST(CountOptions, readsTheHistoryCommands) {
    using Task = CountOptions::Task;
    const auto remember = ParseCountOptions({"a.htm", "--remember", "b.htm", "--history-file=h.sqlite", "--", "-c"});
    ASSERT_TRUE(remember.options) << remember.error;
    EXPECT_EQ(remember.options->task, Task::Remember);
    EXPECT_EQ(remember.options->rememberPaths, (std::vector<std::string>{"a.htm", "b.htm", "-c"}));
    EXPECT_EQ(remember.options->historyPath, "h.sqlite");

    const auto history = ParseCountOptions({"--history", "--json", "--billing-day", "31", "--split"});
    ASSERT_TRUE(history.options) << history.error;
    EXPECT_EQ(history.options->task, Task::History);
    EXPECT_EQ(history.options->output, CountOptions::Output::Json);
    EXPECT_FALSE(history.options->historyPath);

    const auto forget = ParseCountOptions({"--forget", "--odd.htm"});
    ASSERT_TRUE(forget.options) << forget.error;
    EXPECT_EQ(forget.options->task, Task::Forget);
    EXPECT_EQ(forget.options->forgetPath, "--odd.htm");
    EXPECT_EQ(ParseCountOptions({"--reports"}).options->task, Task::Reports);
    EXPECT_EQ(ParseCountOptions({"--forget-all", "--history-file", "x"}).options->task, Task::ForgetAll);
}

TEST(CountOptions, refusesHistoryCommandsThatMakeNoSense) {
    const std::vector<std::vector<std::string>> refused = {
        {"--remember"},
        {"--remember", "--json", "r.htm"},
        {"--history", "r.htm"},
        {"--history", "--span"},
        {"--history", "--periods"},
        {"--history", "--reports"},
        {"--remember", "r.htm", "--forget-all"},
        {"--forget"},
        {"--forget", ""},
        {"--forget", "a.htm", "--forget", "b.htm"},
        {"--forget", "a.htm", "r.htm"},
        {"--reports", "--csv"},
        {"--forget-all", "--json"},
        {"--history-file", "h.sqlite", "r.htm"},
        {"--history-file", "h.sqlite", "--periods"},
        {"--history-file=", "--history"},
        {"--history-file", "a", "--history-file", "b", "--history"},
        {"--history-file"},
        {"--history=yes"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = ParseCountOptions(arguments);
        EXPECT_FALSE(parsed.options) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(parsed.error.empty());
    }
}

} // namespace
} // namespace korvid::cli
