// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountRun.h"
#include "support/CommandOutput.h"
#include "support/Cyrillic.h"
#include "support/TempDir.h"
#include "text/Translation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// The built korvid-count with no locale variable but those in `environment` (assignments for env),
// with no settings file and the sample's March nights as its one period; its standard output and
// error together.
std::string CountUnder(const std::string& environment, const std::string& arguments, int& status) {
    const std::string command =
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + environment + " '" + KORVID_COUNT_EXECUTABLE +
        "' --no-settings --split --period '1;01.03.2012,31.03.2012;03:00,08:00' " + arguments + " 2>&1";
    return korvid::test::CommandOutput(command, status);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

const std::string kSample = "'" KORVID_EXAMPLES_DIR "/sample-report.html'";

} // namespace

// Scripts read what korvid-count prints, so an English desktop changes none of it.
TEST(CountLanguage, theLinesItPrintsStayAsWrittenUnderAnEnglishDesktop) {
    for (const char* english : {"LANGUAGE=en", "LC_ALL=en_US.UTF-8", "LANG=en_GB.UTF-8"}) {
        int status = 0;
        const std::string result = CountUnder(english, kSample, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(result.rfind("Трафик с лимитом = ", 0), 0u) << english << "\n" << result;
        EXPECT_NE(result.find("\nСумма = "), std::string::npos) << english;

        const std::string plan = CountUnder(english, "--plan-limit 300 --billing-day 2 --plan " + kSample, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(plan.rfind("Расчётный период: 2012.03.02 - 2012.04.01 (день 3 из 31)\n", 0), 0u) << plan;

        EXPECT_EQ(CountUnder(english, "--periods", status), "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00\n");
    }
}

// Its usage and its errors are for the reader, by the rule the window's program follows: English
// under an English desktop; as written, in Russian, under a Russian one, under C or POSIX, with no
// locale set, and under a language Korvid has no translation to.
TEST(CountLanguage, itsUsageAndErrorsFollowTheDesktopsFirstLanguage) {
    const struct {
        const char* environment;
        bool english;
    } cases[] = {
        {"LANGUAGE=en LANG=ru_RU.UTF-8", true},
        {"LC_ALL=en_US.UTF-8 LANG=ru_RU.UTF-8", true},
        {"LC_MESSAGES=en_GB.UTF-8", true},
        {"LANG=en_GB.UTF-8", true},
        {"LANG=ru_RU.UTF-8", false},
        {"LANG=C", false},
        {"LANG=C.UTF-8", false},
        {"LANG=POSIX", false},
        {"", false},
        {"LANGUAGE=de:en LANG=de_DE.UTF-8", false},
    };
    korvid::test::TempDir dir;
    const std::string notes = dir.Write("notes.txt", "not a history, only words\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        int status = 0;
        const std::string help = CountUnder(c.environment, "--help", status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(FirstLine(help), c.english ? "Usage: korvid-count [OPTIONS] REPORT" : "Использование:");
        // One language throughout: no Russian word is left in the English help.
        EXPECT_EQ(korvid::test::HasCyrillic(help), !c.english) << help;

        const std::string refused = CountUnder(c.environment, "--plan-limit x " + kSample, status);
        EXPECT_NE(status, 0);
        EXPECT_EQ(FirstLine(refused),
                  c.english
                      ? "korvid-count: --plan-limit takes a whole number of MB from 0 to 100000000, not \"x\""
                      : "korvid-count: --plan-limit — целое число MB от 0 до 100000000, а не «x»");
        EXPECT_EQ(korvid::test::HasCyrillic(refused), !c.english) << refused;

        const std::string notAHistory = CountUnder(c.environment, "--history-file '" + notes + "' --reports", status);
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(notAHistory, c.english
                                   ? "korvid-count: " + notes +
                                         " is not a Korvid history (file is not a database); it is left as it is\n"
                                   : "korvid-count: «" + notes +
                                         "» — не файл истории Korvid (file is not a database); он оставлен как есть\n");
    }
}

namespace {

// A translation that marks every text it is asked for, as a German one would change it.
std::string Marked(const char* context, const char* source) {
    return std::string("[") + context + "] " + source;
}

} // namespace

// The texts korvid-count says to its reader go through the message translation, with their
// placeholders filled in after it; the lines it prints do not.
TEST(CountLanguage, usageAndErrorsGoThroughTheMessageTranslationAlone) {
    korvid::text::InstallTranslation(korvid::text::TextRole::Message, Marked);
    std::ostringstream out;
    std::ostringstream err;

    const int refused = korvid::cli::RunCount({"--bogus"}, out, err, {});
    const int periods = korvid::cli::RunCount(
        {"--no-settings", "--period", "1;01.03.2012,31.03.2012;03:00,08:00", "--periods"}, out, err, {});
    korvid::text::InstallTranslation(korvid::text::TextRole::Message, nullptr);

    EXPECT_EQ(refused, 2);
    EXPECT_EQ(err.str().rfind(
                  "korvid-count: [korvid-count] неизвестный параметр --bogus\n[korvid-count] Использование:\n", 0),
              0u)
        << err.str();
    EXPECT_EQ(periods, 0);
    EXPECT_EQ(out.str(), "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00\n");
}
