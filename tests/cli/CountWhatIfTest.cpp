// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CountHarness.h"
#include "support/HistoryTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvid::cli {
namespace {

using namespace harness;

// Compares a night period the user does not have with the traffic in a report, through --what-if
// and --best-night. The fixture writes one report of autumn sessions, and Run puts the same
// options before each question, so that the answers are split into billing periods that start on
// the 15th. Text and JSON are checked against the same traffic, and a history that remembers just
// this report must answer exactly as the report does. The remaining tests cover input without
// dates and bad arguments.
constexpr const char* kCandidate = "1;01.10.2026,30.11.2026;01:00,07:00";
// Overlaps the candidate from 03:00 to 07:00. Only traffic between 01:00 and 03:00 can still be
// moved when this period is in force.
constexpr const char* kDeclared = "1;01.10.2026,30.11.2026;03:00,08:00";

class CountWhatIfTest : public ::testing::Test {
protected:
    // The report is written anew for each test, because the fixture and its temporary folder are
    // created again each time.
    void SetUp() override { m_report = m_dir.Write("autumn.htm", test::ReportHtml(test::AutumnRows())); }
    // Takes the arguments by value, since the shared options are inserted into the caller's list
    // before the call.
    Outcome Run(std::vector<std::string> arguments) {
        // With day 15 the first period runs from 15 September to 14 October, so the candidate,
        // which starts on 1 October, covers only its second half.
        arguments.insert(arguments.begin(), {"--no-settings", "--billing-day", "15"});
        return Count(arguments);
    }
    // Gives only a path. The file does not exist until a test runs --remember with it.
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }

    test::TempDir m_dir;
    std::string m_report;
};

TEST_F(CountWhatIfTest, printsWhatTheCandidateMovesInEachBillingPeriodAndInAll) {
    // Without --split all traffic counts as limited, so the whole content of the candidate window
    // is moved. The first period goes from 3.000 MB to 2.000 MB, and the three moves of 1.000,
    // 4.500 and 0.250 MB make the 5.750 MB of the last line.
    const Outcome off = Run({"--what-if", kCandidate, m_report});
    ASSERT_EQ(off.status, 0) << off.err;
    EXPECT_EQ(off.out, "2026.09.15 - 2026.10.14: без лимита стало бы больше на 1.000 MB "
                       "(с лимитом 2.000 MB вместо 3.000 MB)\n"
                       "2026.10.15 - 2026.11.14: без лимита стало бы больше на 4.500 MB "
                       "(с лимитом 0.000 MB вместо 4.500 MB)\n"
                       "2026.11.15 - 2026.12.14: без лимита стало бы больше на 0.250 MB "
                       "(с лимитом 0.125 MB вместо 0.375 MB)\n"
                       "Всего: без лимита стало бы больше на 5.750 MB (с лимитом 2.125 MB вместо 7.875 MB)\n");

    // With the split on, what the declared nights hold already is not moved again.
    const Outcome split = Run({"--split", "--period", kDeclared, "--what-if", kCandidate, m_report});
    ASSERT_EQ(split.status, 0) << split.err;
    // The declared nights already hold 2.000 MB of the first period, so its limited part starts at
    // 1.000 MB and not at 3.000 MB. In the third period they hold the same 0.250 MB that the
    // candidate would, so nothing is left to move.
    EXPECT_EQ(split.out, "2026.09.15 - 2026.10.14: без лимита стало бы больше на 1.000 MB "
                         "(с лимитом 0.000 MB вместо 1.000 MB)\n"
                         "2026.10.15 - 2026.11.14: без лимита стало бы больше на 0.500 MB "
                         "(с лимитом 0.000 MB вместо 0.500 MB)\n"
                         "2026.11.15 - 2026.12.14: без лимита стало бы больше на 0.000 MB "
                         "(с лимитом 0.125 MB вместо 0.125 MB)\n"
                         "Всего: без лимита стало бы больше на 1.500 MB (с лимитом 0.125 MB вместо 1.625 MB)\n");

    const Outcome json = Run({"--split", "--period", kDeclared, "--what-if", kCandidate, "--json", m_report});
    ASSERT_EQ(json.status, 0) << json.err;
    // The unlimited figure includes what the declared nights held before: 3072 KB in the first
    // period is 2048 KB of theirs plus the 1024 KB moved.
    EXPECT_EQ(json.out, "{\n  \"what_if\": [\n"
                        "    {\"start\": \"2026.09.15\", \"end\": \"2026.10.14\", \"limited_kb\": 0, "
                        "\"unlimited_kb\": 3072, \"moved_kb\": 1024},\n"
                        "    {\"start\": \"2026.10.15\", \"end\": \"2026.11.14\", \"limited_kb\": 0, "
                        "\"unlimited_kb\": 4608, \"moved_kb\": 512},\n"
                        "    {\"start\": \"2026.11.15\", \"end\": \"2026.12.14\", \"limited_kb\": 128, "
                        "\"unlimited_kb\": 256, \"moved_kb\": 0}\n"
                        "  ]\n}\n");
}

TEST_F(CountWhatIfTest, printsTheBestNightWindows) {
    const Outcome best = Run({"--best-night", "6", m_report});
    ASSERT_EQ(best.status, 0) << best.err;
    // The windows come in falling order of what they move. The average is cut to whole KB before
    // it is turned into MB: 7040 KB over three periods gives 2346 KB, printed as 2.291 MB, where
    // the unrounded quotient would give 2.292 MB.
    EXPECT_EQ(best.out,
              "02:00 - 08:00: без лимита стало бы больше на 6.875 MB, в среднем на 2.291 MB за расчётный период\n"
              "03:00 - 09:00: без лимита стало бы больше на 6.250 MB, в среднем на 2.083 MB за расчётный период\n"
              "01:00 - 07:00: без лимита стало бы больше на 5.875 MB, в среднем на 1.958 MB за расчётный период\n");
    const Outcome json = Run({"--best-night", "6", "--json", m_report});
    EXPECT_EQ(json.out,
              "{\n  \"best_night\": [\n"
              "    {\"from\": \"02:00\", \"to\": \"08:00\", \"moved_kb\": 7040, \"moved_kb_per_period\": 2346},\n"
              "    {\"from\": \"03:00\", \"to\": \"09:00\", \"moved_kb\": 6400, \"moved_kb_per_period\": 2133},\n"
              "    {\"from\": \"01:00\", \"to\": \"07:00\", \"moved_kb\": 6016, \"moved_kb_per_period\": 2005}\n"
              "  ]\n}\n");
    // The longest night has one window only.
    EXPECT_EQ(Run({"--best-night", "23", m_report}).out,
              "00:00 - 23:00: без лимита стало бы больше на 7.875 MB, в среднем на 2.625 MB за расчётный период\n");
}

TEST_F(CountWhatIfTest, theHistoryOfOneReportGivesTheReportsOwnAnswers) {
    // Calls Count directly, as the billing day of Run has no part in storing a report.
    ASSERT_EQ(Count({"--history-file", HistoryPath(), "--remember", m_report}).status, 0);
    for (const std::vector<std::string>& question : {std::vector<std::string>{"--what-if", kCandidate},
                                                     {"--split", "--period", kDeclared, "--what-if", kCandidate},
                                                     {"--what-if", kCandidate, "--json"},
                                                     {"--best-night", "4"},
                                                     {"--best-night", "4", "--json"}}) {
        SCOPED_TRACE(::testing::PrintToString(question));
        // The same question is asked twice, once with the report at the end and once with
        // --history in place of it.
        std::vector<std::string> own = question;
        own.push_back(m_report);
        std::vector<std::string> history = {"--history-file", HistoryPath(), "--history"};
        history.insert(history.end(), question.begin(), question.end());
        const Outcome fromHistory = Run(history);
        EXPECT_EQ(fromHistory.status, 0) << fromHistory.err;
        // The expected text is the report's own answer and not a literal, so this test holds only
        // as long as the tests above pin that answer down.
        EXPECT_EQ(fromHistory.out, Run(own).out);
    }
}

TEST_F(CountWhatIfTest, saysSoWhenThereIsNoDatedDay) {
    // The row has a time and traffic but an empty date, so it cannot be placed in a billing
    // period.
    const std::string undated = m_dir.Write("undated.htm", test::ReportHtml({{"", "02:00:00", 5}}));
    EXPECT_EQ(Run({"--what-if", kCandidate, undated}).out,
              "В отчёте нет ни одного дня с датой: сравнивать не из чего.\n");
    EXPECT_EQ(Run({"--best-night", "6", undated}).out, "В отчёте нет ни одного дня с датой: сравнивать не из чего.\n");
    // JSON keeps its shape with an empty list, so a program that reads it never meets the sentence
    // meant for people.
    EXPECT_EQ(Run({"--best-night", "6", "--json", undated}).out, "{\n  \"best_night\": []\n}\n");
    EXPECT_EQ(Run({"--what-if", kCandidate, "--json", undated}).out, "{\n  \"what_if\": []\n}\n");
    // Nothing was remembered in this test, so the history file does not exist. The answer speaks
    // of an empty history and not of a report.
    const std::vector<std::string> history = {"--history-file", HistoryPath(), "--history", "--best-night", "6"};
    EXPECT_EQ(Run(history).out, "История пуста: в ней нет ни одного сеанса с датой.\n");
}

TEST_F(CountWhatIfTest, aBadCandidateOrLengthIsAClearErrorWithStatusTwo) {
    // The window runs from 07:00 back to 01:00, and a period may not pass midnight that way.
    const Outcome candidate = Run({"--what-if", "1;01.10.2026,30.11.2026;07:00,01:00", m_report});
    EXPECT_EQ(candidate.status, 2);
    EXPECT_EQ(candidate.out, "");
    EXPECT_EQ(candidate.err, "korvid-count: период «1;01.10.2026,30.11.2026;07:00,01:00» не подходит: "
                             "Неправильно: Время1 > Время2\n");
    // 24 is the first length above the allowed range of 1 to 23.
    const Outcome length = Run({"--best-night", "24", m_report});
    EXPECT_EQ(length.status, 2);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // lets more text follow the message.
    EXPECT_EQ(length.err.rfind("korvid-count: --best-night — целое число часов от 1 до 23, а не «24»\n", 0), 0u)
        << length.err;
    // The arguments are fine here and only the report is missing, hence status 1 and not 2.
    const Outcome missing = Run({"--best-night", "6", (m_dir.path() / "missing.htm").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("не удалось открыть отчёт"), std::string::npos) << missing.err;
}

} // namespace
} // namespace korvid::cli
