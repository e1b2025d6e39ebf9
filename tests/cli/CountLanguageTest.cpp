// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountRun.h"
#include "support/CommandOutput.h"
#include "text/Translation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The built korvid-count under `environment` (assignments for env), with no settings file and the
// sample's March nights as its one period; its standard output and error together.
std::string CountUnder(const std::string& environment, const std::string& arguments, int& status) {
    const std::string command =
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 " + environment + " '" + KORVID_COUNT_EXECUTABLE +
        "' --no-settings --split --period '1;01.03.2012,31.03.2012;03:00,08:00' " + arguments + " 2>&1";
    return korvid::test::CommandOutput(command, status);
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

// Its usage and its errors are for the reader: in the translation's language when there is one.
TEST(CountLanguage, itsUsageAndErrorsAreEnglishUnderAnEnglishDesktop) {
    int status = 0;
    EXPECT_EQ(CountUnder("LANGUAGE=en", "--help", status).rfind("Usage: korvid-count [OPTIONS] REPORT\n", 0), 0u);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CountUnder("LANGUAGE=en", "--plan-limit x " + kSample, status).rfind("korvid-count: ", 0), 0u);
    EXPECT_NE(status, 0);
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
    EXPECT_EQ(err.str().rfind("korvid-count: [korvid-count] unknown option --bogus\n[korvid-count] Usage: ", 0), 0u)
        << err.str();
    EXPECT_EQ(periods, 0);
    EXPECT_EQ(out.str(), "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00\n");
}
