// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountOptions.h"

#include <gtest/gtest.h>

namespace korvid::cli {
namespace {

using Output = CountOptions::Output;

// A value may follow its option as the next argument or after an equals sign. --period is given
// once each way here, and both periods land in extraPeriods in command-line order. The report path
// is the argument left over once the options have taken their values.
TEST(CountOptions, readsEveryOption) {
    const auto parsed =
        ParseCountOptions({"--settings", "my.ini", "--period", "1;01.03.2012,31.03.2012;03:00,08:00",
                           "--period=0;01.03.2012,01.03.2012;14:00,16:30", "--no-split", "--json", "report.htm"});
    // ASSERT leaves the test on failure, because the next line dereferences options, which is
    // empty when the parse is refused. The reason in error is printed instead.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CountOptions& options = *parsed.options;
    EXPECT_EQ(options.settingsPath, "my.ini");
    EXPECT_FALSE(options.noSettings);
    // The size is settled before the two elements are indexed. The leading 1 of the first text
    // reads as TurboNights, and the 16:30 closing the second gives minute 30 of its dateTime2.
    ASSERT_EQ(options.extraPeriods.size(), 2u);
    EXPECT_EQ(options.extraPeriods[0].kind, PeriodKind::TurboNights);
    EXPECT_EQ(options.extraPeriods[1].dateTime2.minute, 30);
    EXPECT_EQ(options.split, false);
    EXPECT_EQ(options.output, Output::Json);
    EXPECT_EQ(options.reportPath, "report.htm");
}

// A lone report path is enough to parse. settingsPath stays empty without --settings, so a caller
// can tell that no path was given.
TEST(CountOptions, defaultsToTheResultTextOfOneReport) {
    const auto parsed = ParseCountOptions({"report.htm"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->output, Output::Result);
    EXPECT_FALSE(parsed.options->settingsPath);
    EXPECT_FALSE(parsed.options->split);
}

// --periods parses without a report, while --split alone is refused below. After -- an argument is
// a path even if it starts with dashes. A single - is also a path, unlike -x, which is refused as
// an option.
TEST(CountOptions, periodsNeedNoReportAndDoubleDashEndsOptions) {
    EXPECT_TRUE(ParseCountOptions({"--no-settings", "--periods"}).options);
    const auto parsed = ParseCountOptions({"--", "--odd-name.htm"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->reportPath, "--odd-name.htm");
    EXPECT_EQ(ParseCountOptions({"-"}).options->reportPath, "-");
}

TEST(CountOptions, refusesWhatItCannotDo) {
    // The empty list and --split alone lack a report, two paths are one too many, and --settings
    // clashes both with --no-settings and with a second --settings. --json takes no value, so
    // --json=yes is refused rather than read as --json.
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
        // A final --period with nothing after it counts as a missing value, not as an unreadable
        // period, so the flag stays false for it too.
        EXPECT_FALSE(parsed.badPeriod);
    }
}

// badPeriod marks a period text that was given but cannot be used. The first text lacks its second
// time and the second starts with 12 where a kind of 0 or 1 belongs. The empty string is still a
// given value, so it sets the flag.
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

    // Zero is a valid limit and has to arrive as 0: on the command line it overrides a limit
    // stored in the settings file. billingDay stays unset because only the limit was given.
    const auto csv = ParseCountOptions({"--csv", "--plan-limit=0", "r.htm"});
    ASSERT_TRUE(csv.options) << csv.error;
    EXPECT_EQ(csv.options->output, CountOptions::Output::Csv);
    EXPECT_EQ(csv.options->planLimitMb, 0);
    EXPECT_FALSE(csv.options->billingDay);
}

TEST(CountOptions, refusesBadPlanValuesAndViewsTogether) {
    // The limit runs from 0 to 100000000, so 100000001 is the first value past the top. The
    // 23-digit number does not fit in 64 bits and must be refused, not wrapped into range.
    // Trailing text as in 12MB spoils a number. Billing days 0 and 32 sit just outside 1 to 31.
    // The last two lists are valid views that lack a report.
    const std::vector<std::vector<std::string>> refused = {
        {"--plan-limit", "-1", "r.htm"},
        {"--plan-limit", "abc", "r.htm"},
        {"--plan-limit", "", "r.htm"},
        {"--plan-limit", "12MB", "r.htm"},
        {"--plan-limit", "9007199254740992", "r.htm"},
        {"--plan-limit", "100000001", "r.htm"},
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
    // --remember is a switch, not an option with a value: the paths before it, after it and after
    // -- are all collected in command-line order. That is why -c ends up as a third path.
    const auto remember = ParseCountOptions({"a.htm", "--remember", "b.htm", "--history-file=h.sqlite", "--", "-c"});
    ASSERT_TRUE(remember.options) << remember.error;
    EXPECT_EQ(remember.options->task, Task::Remember);
    EXPECT_EQ(remember.options->rememberPaths, (std::vector<std::string>{"a.htm", "b.htm", "-c"}));
    EXPECT_EQ(remember.options->historyPath, "h.sqlite");

    // --history needs no report path, yet it still accepts a view, a billing day and --split.
    // Without --history-file, historyPath stays empty.
    const auto history = ParseCountOptions({"--history", "--json", "--billing-day", "31", "--split"});
    ASSERT_TRUE(history.options) << history.error;
    EXPECT_EQ(history.options->task, Task::History);
    EXPECT_EQ(history.options->output, CountOptions::Output::Json);
    EXPECT_FALSE(history.options->historyPath);

    // --forget takes the next argument as its value whatever it looks like, so a path starting
    // with dashes needs no -- before it.
    const auto forget = ParseCountOptions({"--forget", "--odd.htm"});
    ASSERT_TRUE(forget.options) << forget.error;
    EXPECT_EQ(forget.options->task, Task::Forget);
    EXPECT_EQ(forget.options->forgetPath, "--odd.htm");
    EXPECT_EQ(ParseCountOptions({"--reports"}).options->task, Task::Reports);
    EXPECT_EQ(ParseCountOptions({"--forget-all", "--history-file", "x"}).options->task, Task::ForgetAll);
}

TEST(CountOptions, refusesHistoryCommandsThatMakeNoSense) {
    // A history command excludes a second one, and --history and --forget also refuse a report
    // path. --history-file is accepted only beside a history command, so a plain report or
    // --periods with it is an error. An empty path is refused for both --forget and
    // --history-file.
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

namespace korvid::cli {
namespace {

TEST(CountOptions, readsTheWarningShareTheAlertAndTheQuestions) {
    const auto alert = ParseCountOptions({"--plan-warn", "75", "--alert", "r.htm"});
    ASSERT_TRUE(alert.options) << alert.error;
    EXPECT_EQ(alert.options->planWarnPercent, 75);
    EXPECT_EQ(alert.options->output, CountOptions::Output::Alert);
    // --alert chooses the output and --history the task, so the two combine, and the history
    // stands in for the report path.
    EXPECT_EQ(ParseCountOptions({"--history", "--alert"}).options->task, CountOptions::Task::History);

    const auto whatIf = ParseCountOptions({"--what-if=1;01.10.2026,30.11.2026;01:00,07:00", "--json", "r.htm"});
    ASSERT_TRUE(whatIf.options) << whatIf.error;
    ASSERT_TRUE(whatIf.options->whatIf);
    EXPECT_EQ(whatIf.options->whatIf->kind, PeriodKind::TurboNights);
    EXPECT_EQ(whatIf.options->output, CountOptions::Output::Json);

    // 1 and 23 are the ends of the accepted range. Blanks around the number are tolerated, and
    // std::stoi skips the leading blank and stops at the trailing one, so the expected value for "
    // 7 " is 7.
    for (const char* hours : {"1", "6", "23", " 7 "}) {
        const auto best = ParseCountOptions({"--history", "--best-night", hours});
        ASSERT_TRUE(best.options) << best.error;
        EXPECT_EQ(best.options->bestNightHours, std::stoi(hours));
    }
}

TEST(CountOptions, refusesBadWarningSharesCandidatesAndNightLengths) {
    // A valid period, so the lists that use it fail for their combination of options and not for
    // the text.
    const std::string nights = "1;01.10.2026,30.11.2026;01:00,07:00";
    struct Case {
        std::vector<std::string> arguments;
        const char* error; // the start of the reason
        // Lists that leave this out expect false; only the --what-if texts that were given but
        // rejected set it to true.
        bool badPeriod = false;
    };
    // A --what-if text must first be readable, then be of kind 0 or 1, then have dates and times
    // in range and in order. With 24:00,07:00 the hour is out of range and the times are reversed,
    // and the range is what gets reported. For --best-night, 006 is refused although 6 is
    // accepted.
    const Case cases[] = {
        {{"--plan-warn", "0", "r.htm"}, "--plan-warn — целое число процентов от 1 до 100, а не «0»"},
        {{"--plan-warn", "101", "r.htm"}, "--plan-warn — целое число процентов от 1 до 100, а не «101»"},
        {{"--plan-warn=80%", "r.htm"}, "--plan-warn — целое число процентов"},
        {{"--plan-warn"}, "после --plan-warn нужно число процентов"},
        {{"--what-if", "01:00-07:00", "r.htm"}, "не удалось прочитать период «01:00-07:00»", true},
        {{"--what-if", "", "r.htm"}, "не удалось прочитать период «»", true},
        {{"--what-if", "2;01.10.2026,30.11.2026;01:00,07:00", "r.htm"},
         "период «2;01.10.2026,30.11.2026;01:00,07:00» — не Турбо-кнопка (0) и не Турбо-ночи (1)",
         true},
        {{"--what-if", "1;30.11.2026,01.10.2026;01:00,07:00", "r.htm"},
         "период «1;30.11.2026,01.10.2026;01:00,07:00» не подходит: Неправильно: Дата1 > Дата2",
         true},
        {{"--what-if", "1;01.10.2026,30.11.2026;07:00,01:00", "r.htm"},
         "период «1;01.10.2026,30.11.2026;07:00,01:00» не подходит: Неправильно: Время1 > Время2",
         true},
        {{"--what-if", "1;01.10.2026,30.11.2026;24:00,07:00", "r.htm"},
         "период «1;01.10.2026,30.11.2026;24:00,07:00» не подходит: Неправильно: Часы1 > 23",
         true},
        {{"--what-if"}, "после --what-if нужен текст периода"},
        {{"--best-night", "0", "r.htm"}, "--best-night — целое число часов от 1 до 23, а не «0»"},
        {{"--best-night", "24", "r.htm"}, "--best-night — целое число часов от 1 до 23, а не «24»"},
        {{"--best-night", "-3", "r.htm"}, "--best-night — целое число часов"},
        {{"--best-night", "6h", "r.htm"}, "--best-night — целое число часов"},
        {{"--best-night", "006", "r.htm"}, "--best-night — целое число часов"},
        {{"--best-night"}, "после --best-night нужно число часов"},
        {{"--best-night", "6", "--what-if", nights, "r.htm"}, "--what-if и --best-night даются по одному разу"},
        {{"--best-night", "6", "--best-night", "5", "r.htm"}, "--what-if и --best-night даются по одному разу"},
        {{"--best-night", "6", "--plan", "r.htm"}, "--what-if и --best-night печатают свои строки"},
        {{"--what-if", nights, "--alert", "--history"}, "--what-if и --best-night печатают свои строки"},
        {{"--what-if", nights, "--remember", "r.htm"}, "--what-if и --best-night даются с отчётом или с --history"},
        {{"--best-night", "6", "--reports"}, "--what-if и --best-night даются с отчётом или с --history"},
        {{"--best-night", "6"}, "не указан отчёт"},
        {{"--alert", "--plan", "r.htm"}, "--span, --periods, --json, --plan, --csv и --alert нельзя давать вместе"},
        {{"--alert"}, "не указан отчёт"},
        {{"--alert=1", "r.htm"}, "параметру --alert не нужно значение"},
        {{"--remember", "--alert", "r.htm"}, "--remember печатает свои строки"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto parsed = ParseCountOptions(c.arguments);
        EXPECT_FALSE(parsed.options);
        // rfind with position 0 can match only at the start, so this is a prefix test: the
        // expected text may stop before the end of the message, but not begin inside it.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
        EXPECT_EQ(parsed.badPeriod, c.badPeriod);
    }
}

} // namespace
} // namespace korvid::cli
