// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryStore.h"
#include "support/CommandOutput.h"
#include "support/CountHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace korvid::cli {
namespace {

using namespace harness;
namespace fs = std::filesystem;

// Runs korvid-count against a history file and checks what it prints, its exit status and what it
// leaves on disk. Reports go in with --remember; later runs read them back by billing period, as a
// plan or as a list, or forget them. Each run opens the file anew, so the file is all that carries
// state from one command to the next. The last test runs the installed program itself, with its
// data folders redirected.
class CountHistoryTest : public ::testing::Test {
protected:
    // Names the file without making it, so a test can see whether the program does.
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }
    // korvid-count on the test's history, with no settings file.
    Outcome Run(std::vector<std::string> arguments) {
        // Put in front, so the test's own arguments, with the report paths that follow a command,
        // stay together at the end.
        arguments.insert(arguments.begin(), {"--history-file", HistoryPath(), "--no-settings"});
        return Count(arguments);
    }
    // Takes raw table rows, so a test can leave out cells such as the date or the time.
    std::string Report(const std::string& name, const std::string& rows) {
        return m_dir.Write(name, "<table>" + rows + "</table>");
    }

    test::TempDir m_dir;
};

TEST_F(CountHistoryTest, remembersReportsAndPrintsTheBillingPeriods) {
    const std::string april = Report("april.htm", "<tr><td>30.04.2012</td><td>23:00:00</td><td>2048 KB</td></tr>");
    const Outcome remember = Run({"--remember", kSample, april});
    ASSERT_EQ(remember.status, 0) << remember.err;
    // One line for each report, in the order given and with the path as it was typed.
    EXPECT_EQ(remember.out, kSample + ": новых сеансов 12, уже известных 0, дни 2012.03.01 - 2012.03.04\n" + april +
                                ": новых сеансов 1, уже известных 0, дни 2012.04.30 - 2012.04.30\n");
    EXPECT_EQ(remember.err, "");

    const Outcome history = Run({"--split", "--period", kNights, "--history"});
    ASSERT_EQ(history.status, 0) << history.err;
    // The day counts come from the calendar and the data: the sample has sessions on 4 of March's
    // 31 days. The two parts add up to the total: 293.321 + 349.125 = 642.446 MB.
    EXPECT_EQ(history.out, "2012.03.01 - 2012.03.31: с лимитом 293.321 MB, без лимита 349.125 MB, всего 642.446 MB "
                           "(дней с данными: 4 из 31)\n"
                           "2012.04.01 - 2012.04.30: с лимитом 2.000 MB, без лимита 0.000 MB, всего 2.000 MB "
                           "(дней с данными: 1 из 30)\n");

    // With billing day 15 the first days of March fall into the period from 15 February, which has
    // 29 days in the leap year 2012. The period from 15 March has no session but keeps its row of
    // zeros, so the periods follow one another without a gap. CSV gives whole KB and dates with
    // dashes.
    const Outcome csv = Run({"--split", "--period", kNights, "--billing-day", "15", "--history", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "period_start,period_end,limited_kb,unlimited_kb,total_kb,days_with_data,days\n"
                       "2012-02-15,2012-03-14,300361,357504,657865,4,29\n"
                       "2012-03-15,2012-04-14,0,0,0,0,31\n"
                       "2012-04-15,2012-05-14,2048,0,2048,1,30\n");
}

TEST_F(CountHistoryTest, jsonHasThePeriodsTheReportCountAndThePlanOfTheLastPeriod) {
    ASSERT_EQ(Run({"--remember", kSample}).status, 0);
    const Outcome json = Run({"--plan-limit", "500", "--history", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Outcome own = Count({"--no-settings", "--plan-limit", "500", "--json", kSample});
    // Cuts the plan object out of the JSON for the report alone, from its key up to the "span"
    // key. The second argument of substr is a length, hence the subtraction. The history must
    // print the same object, as it holds that one report.
    const std::string ownPlan =
        own.out.substr(own.out.find("\"plan\": "), own.out.find(",\n  \"span\"") - own.out.find("\"plan\": "));
    EXPECT_EQ(json.out, "{\n  \"periods\": [\n"
                        "    {\"start\": \"2012.03.01\", \"end\": \"2012.03.31\", \"limited_kb\": 657865, "
                        "\"unlimited_kb\": 0, \"total_kb\": 657865, \"days_with_data\": 4, \"days\": 31}\n"
                        "  ],\n  \"reports\": 1,\n  " +
                            ownPlan + "\n}\n");
    // Without a limit the key stays, with null as its value.
    EXPECT_NE(Run({"--history", "--json"}).out.find("\"plan\": null\n"), std::string::npos);
}

TEST_F(CountHistoryTest, thePlanOverTheHistoryCountsTheDaysOfEveryReport) {
    const std::string early = Report("early.htm", "<tr><td>02.05.2012</td><td>10:00:00</td><td>1024 KB</td></tr>"
                                                  "<tr><td>05.05.2012</td><td>10:00:00</td><td>1024 KB</td></tr>");
    const std::string late = Report("late.htm", "<tr><td>14.05.2012</td><td>10:00:00</td><td>1024 KB</td></tr>"
                                                "<tr><td>16.05.2012</td><td>10:00:00</td><td>2048 KB</td></tr>");
    // The later report goes in first, so the earlier one has to extend the known days backwards.
    ASSERT_EQ(Run({"--remember", late}).status, 0);
    const Outcome lateOnly = Run({"--plan-limit", "100", "--history", "--plan"});
    // With a single report in the history, the plan must match that of the report itself, text and
    // all.
    EXPECT_EQ(lateOnly.out, Count({"--no-settings", "--plan-limit", "100", "--plan", late}).out);
    EXPECT_NE(lateOnly.out.find("Данных за 01.05 - 13.05 нет"), std::string::npos) << lateOnly.out;

    ASSERT_EQ(Run({"--remember", early}).status, 0);
    const Outcome both = Run({"--plan-limit", "100", "--history", "--plan"});
    // The four sessions make 5120 KB = 5 MB. They span 2 to 16 May, 15 days, or 0.333 MB a day;
    // the days 6 to 13, which have no row in either report, count as days without traffic. Over 31
    // days that forecasts 10.333 MB, with 1 May taken at the average. The 95 MB left over 15 days
    // give 6.333 MB a day.
    EXPECT_EQ(both.out, "Расчётный период: 2012.05.01 - 2012.05.31 (день 16 из 31)\n"
                        "Данных за 01.05 нет: израсходовано не меньше, прогноз по среднему за 02.05 - 16.05\n"
                        "Израсходовано: 5.000 MB из 100.000 MB (5%)\n"
                        "Осталось: 95.000 MB\n"
                        "Прогноз на конец периода: 10.333 MB\n"
                        "Дни без данных (01.05) посчитаны по среднему расходу 0.333 MB в день: около 0.333 MB "
                        "сверх израсходованного\n"
                        "Лимита хватит до конца периода (2012.05.31)\n"
                        "Состояние: В норме\n"
                        "Можно тратить: 6.333 MB в день до конца периода (15 дней)\n");
    EXPECT_EQ(Run({"--history", "--plan"}).status, 2) << "no plan to show";
}

TEST_F(CountHistoryTest, aHistoryThatDoesNotExistIsEmptyAndNoFileIsMade) {
    // A missing file is an empty history, not an error: each command succeeds, and JSON and CSV
    // keep their full form so that a reader needs no special case.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--history"}, "История пуста: в ней нет ни одного сеанса с датой.\n"},
        {{"--history", "--json"}, "{\n  \"periods\": [],\n  \"reports\": 0,\n  \"plan\": null\n}\n"},
        {{"--history", "--csv"}, "period_start,period_end,limited_kb,unlimited_kb,total_kb,days_with_data,days\n"},
        {{"--plan-limit", "5", "--history", "--plan"}, "История пуста: в ней нет ни одного сеанса с датой.\n"},
        {{"--reports"}, "Отчётов в истории нет.\n"},
        {{"--forget-all"}, "Забыто отчётов: 0\n"},
        {{"--forget", kSample}, "В истории нет отчёта " + kSample + " (ни по пути, ни по содержимому).\n"},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected);
        // Checked after each command, since a file made by one would change what the next one
        // sees.
        EXPECT_FALSE(fs::exists(HistoryPath()));
    }
}

TEST_F(CountHistoryTest, anUnreadableReportIsNamedAndTheOthersAreStillAdded) {
    const std::string missing = (m_dir.path() / "missing.htm").string();
    // The good report stands between two bad ones, a missing file and a folder, so the run has to
    // go on after a failure. The status is 1 all the same, although one report was added.
    const Outcome run = Run({"--remember", missing, kSample, m_dir.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kSample + ": новых сеансов 12, уже известных 0, дни 2012.03.01 - 2012.03.04\n");
    EXPECT_NE(run.err.find("не удалось прочитать отчёт " + missing + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("не удалось прочитать отчёт " + m_dir.path().string() + ": "), std::string::npos) << run.err;
    // A new run finds the report, so it was really stored and not just announced.
    EXPECT_NE(Run({"--reports"}).out.find(kSample), std::string::npos);
}

TEST_F(CountHistoryTest, remembersWhatItCouldNotKeep) {
    // A row with no date and one with an impossible date are left out and reported together: 7 + 9
    // = 16 KB. The third row has no time but has a date, and is kept.
    const std::string odd = Report("odd.htm", "<tr><td>7 KB</td></tr><tr><td>45.13.2012</td><td>9 KB</td></tr>"
                                              "<tr><td>01.03.2012</td><td>1 KB</td></tr>");
    EXPECT_EQ(Run({"--remember", odd}).out,
              odd + ": новых сеансов 1, уже известных 0, дни 2012.03.01 - 2012.03.01, не сохранено записей без даты: "
                    "2 (16 KB)\n");
    // The same bytes under another name are known by their content, not by their path.
    const std::string copy = m_dir.Write("copy.htm", test::ReadFileBytes(odd));
    EXPECT_NE(Run({"--remember", copy}).out.find("(этот отчёт уже в истории)\n"), std::string::npos);
}

TEST_F(CountHistoryTest, listsAndForgetsReports) {
    const std::string other = Report("other.htm", "<tr><td>30.04.2012</td><td>23:00:00</td><td>2048 KB</td></tr>");
    ASSERT_EQ(Run({"--remember", kSample, other}).status, 0);
    const Outcome reports = Run({"--reports"});
    ASSERT_EQ(reports.status, 0);
    // The rest of the line is when the report was added, which differs from run to run, so the
    // text is cut before it.
    EXPECT_EQ(reports.out.substr(0, reports.out.find(", добавлен ")), "дни 2012.03.01 - 2012.03.04, сеансов 12");
    EXPECT_NE(reports.out.find(": " + kSample + "\n"), std::string::npos) << reports.out;
    // The list shows the resolved path. The temporary folder may be reached through a symbolic
    // link, so the expected path is resolved as well.
    EXPECT_NE(reports.out.find(": " + fs::canonical(other).string() + "\n"), std::string::npos) << reports.out;

    // Forgetting works with the path as it was typed, though the list shows the resolved one.
    EXPECT_EQ(Run({"--forget", other}).out, "Забыто отчётов: 1\n");
    // April came from that report alone, so its billing period goes with it.
    EXPECT_EQ(Run({"--history"}).out.find("2012.04"), std::string::npos);
    EXPECT_EQ(Run({"--forget-all"}).out, "Забыто отчётов: 1\n");
    EXPECT_EQ(Run({"--history"}).out, "История пуста: в ней нет ни одного сеанса с датой.\n");
    // Forgetting everything empties the history but leaves its file in place.
    EXPECT_TRUE(fs::exists(HistoryPath()));
}

// Commands that write are tried along with those that read. The file must come through all of them
// byte for byte, since a mistyped --history-file could name anything the user owns.
TEST_F(CountHistoryTest, aFileThatIsNotAHistoryStopsWithStatusThreeAndStaysAsItIs) {
    const std::string notes = m_dir.Write("notes.txt", "not a database at all, just some words for the test\n");
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"--history"}, {"--remember", kSample}, {"--reports"}, {"--forget-all"}, {"--forget", kSample}}) {
        SCOPED_TRACE(::testing::PrintToString(command));
        // Count is called directly, as Run would put the test's own history in front.
        std::vector<std::string> arguments = {"--history-file", notes};
        arguments.insert(arguments.end(), command.begin(), command.end());
        const Outcome run = Count(arguments);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "korvid-count: «" + notes +
                               "» — не файл истории Korvid (file is not a database); он оставлен как есть\n");
    }
    EXPECT_EQ(test::ReadFileBytes(notes), "not a database at all, just some words for the test\n");
}

// Here the file is a real database with content that breaks a rule of the history, so it opens
// well and the damage is found in its rows.
TEST_F(CountHistoryTest, aDamagedHistoryStopsEveryCommandWithTheSameMessageAndStaysAsItIs) {
    ASSERT_EQ(Run({"--remember", kSample}).status, 0);
    {
        // The block closes the connection, so the change is complete in the file before its bytes
        // are read for the later comparison.
        auto opened = SqliteConnection::Open(HistoryPath(), SqliteConnection::Mode::ReadWrite);
        // A session is stored with how many times it occurs, and 0 is not a valid count. The
        // sessions of the earliest day alone are changed; the rest of the history stays valid.
        ASSERT_FALSE(std::get<SqliteConnection>(opened).Execute(
            "UPDATE session SET times = 0 WHERE day = (SELECT min(day) FROM session)"));
    }
    const std::string damaged = test::ReadFileBytes(HistoryPath());
    const std::string message = "korvid-count: файл истории " + HistoryPath() +
                                " повреждён (a session counted 0 times in the table session); он оставлен как есть\n";
    // A sound report that is new to the history, so --remember can fail for no reason but the
    // damage.
    const std::string april = Report("april.htm", "<tr><td>30.04.2012</td><td>23:00:00</td><td>2048 KB</td></tr>");
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"--history"}, {"--history", "--json"}, {"--remember", april}, {"--forget-all"}, {"--forget", kSample}}) {
        SCOPED_TRACE(::testing::PrintToString(command));
        const Outcome run = Run(command);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
    // Compared after all the commands: neither adding nor forgetting may write to a history that
    // is refused.
    EXPECT_EQ(test::ReadFileBytes(HistoryPath()), damaged);
}

// The installed program: counting a report touches no history; --remember makes the user's, in a
// folder for the user alone.
TEST(CountHistoryProgram, countingAReportTouchesNoHistoryAndRememberMakesTheUsersOwn) {
    // The program gets a folder of its own, so that the data folder can be checked for being
    // empty.
    test::TempDir programFolder;
    test::TempDir data;
    const fs::path program = programFolder.path() / "korvid-count";
    fs::copy_file(KORVID_COUNT_EXECUTABLE, program);
    fs::permissions(program, fs::perms::owner_all);
    // The XDG variables move the data and configuration folders into the test's own, away from the
    // user's. They apply to this one command, and the quotes keep paths with spaces whole in the
    // shell.
    const std::string run = "XDG_DATA_HOME='" + data.path().string() + "/share' XDG_CONFIG_HOME='" +
                            data.path().string() + "/config' '" + program.string() + "' ";
    int status = 0;
    test::CommandOutput(run + "'" + kSample + "' >/dev/null 2>&1", status);
    EXPECT_EQ(status, 0);
    // The status is not checked here, as the point is that a plan does not make a history either.
    test::CommandOutput(run + "--plan-limit 10 --json '" + kSample + "' >/dev/null 2>&1", status);
    test::CommandOutput(run + "--history >/dev/null 2>&1", status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::is_empty(data.path())) << "nothing is made before a report is remembered";

    test::CommandOutput(run + "--remember '" + kSample + "' 2>&1", status);
    EXPECT_EQ(status, 0);
    const fs::path folder = data.path() / "share" / "korvid";
    EXPECT_TRUE(fs::exists(folder / "history.sqlite"));
    struct stat made {};
    ASSERT_EQ(::stat(folder.c_str(), &made), 0);
    // The mask drops the file type bits of st_mode. What is left must be exactly 0700: full access
    // for the owner and none for the group or others.
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // The help names the path in force for this environment, not a fixed default.
    EXPECT_NE(test::CommandOutput(run + "--help", status).find("\n  " + (folder / "history.sqlite").string() + "\n"),
              std::string::npos);
}

} // namespace
} // namespace korvid::cli
