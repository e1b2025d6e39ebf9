// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartRequest.h"

#include "version/KorvidVersion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvid::app {
namespace {

using Arguments = std::vector<std::string>;

// Checks how StartRequestFromCommandLine sorts an argument list into one alternative of a variant.
// Help and version are expected to win first, a chart option then gives either a complete chart
// request or a refusal with a message, and the remaining lists open the window. This helper looks
// only at which alternative came back; the chart tests also read its contents. The size parser and
// the program texts are tested directly.
template <typename Asked> bool Asks(const Arguments& arguments) {
    return std::holds_alternative<Asked>(StartRequestFromCommandLine(arguments));
}

TEST(StartRequest, helpAndVersionWinOverEverythingElse) {
    EXPECT_TRUE(Asks<HelpRequest>({"--help"}));
    EXPECT_TRUE(Asks<HelpRequest>({"march.htm", "--help"}));
    // Without the help option this list would be refused for its missing paths, so help has to be
    // found before the chart arguments are judged.
    EXPECT_TRUE(Asks<HelpRequest>({"--chart", "--help"}));
    EXPECT_TRUE(Asks<VersionRequest>({"--version"}));
    // The size is below the limit and has no chart option, yet version still wins. Between version
    // and help the earlier one decides, as the reversed pair below confirms.
    EXPECT_TRUE(Asks<VersionRequest>({"--chart-size", "1x1", "--version", "--help"}));
    EXPECT_TRUE(Asks<HelpRequest>({"--help", "--version"}));
    EXPECT_TRUE(Asks<HelpRequest>({"-h"}));
    EXPECT_TRUE(Asks<HelpRequest>({"march.htm", "-h"}));
    EXPECT_TRUE(Asks<VersionRequest>({"--version", "-h"}));
}

TEST(StartRequest, everyOtherListOpensTheWindowByTodaysRule) {
    // Mostly near misses: one dash, a plural, a slash or capitals do not make a chart or help
    // option, so these lists must not be refused either.
    for (const Arguments& arguments : {Arguments{}, Arguments{"march.htm"}, Arguments{"-p", "march.htm"},
                                       Arguments{"-help"}, Arguments{"-chart", "a.png", "b.htm"}, Arguments{"--charts"},
                                       Arguments{"/chart"}, Arguments{"-x", "--HELP"}}) {
        EXPECT_TRUE(Asks<WindowRequest>(arguments)) << ::testing::PrintToString(arguments);
    }
}

struct ChartCase {
    Arguments arguments;
    std::string image;
    std::string report;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChartCase.
void PrintTo(const ChartCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.arguments);
}

class ChartArguments : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartArguments, nameTheImageTheReportAndTheSize) {
    const StartRequest request = StartRequestFromCommandLine(GetParam().arguments);
    // Has to be the fatal form: std::get below throws when another alternative is held.
    ASSERT_TRUE(std::holds_alternative<ChartRequest>(request));
    const auto& chart = std::get<ChartRequest>(request);
    EXPECT_EQ(chart.imagePath, GetParam().image);
    EXPECT_EQ(chart.reportPath, GetParam().report);
    EXPECT_EQ(chart.width, GetParam().width);
    EXPECT_EQ(chart.height, GetParam().height);
}

// The first plain argument is the image and the second the report, wherever the options stand.
// Without a size the result is 1200 by 800. The row with 4000X200 covers the equals form, a
// capital X and both limits at once.
INSTANTIATE_TEST_SUITE_P(
    Good, ChartArguments,
    ::testing::Values(ChartCase{{"--chart", "out.png", "march.htm"}, "out.png", "march.htm", 1200, 800},
                      ChartCase{{"out.svg", "--chart", "/r/march.htm"}, "out.svg", "/r/march.htm", 1200, 800},
                      ChartCase{{"--chart", "o.png", "m.htm", "--chart-size", "640x480"}, "o.png", "m.htm", 640, 480},
                      ChartCase{{"--chart-size=4000X200", "--chart", "o.png", "m.htm"}, "o.png", "m.htm", 4000, 200},
                      ChartCase{{"--chart", "./-dash.png", "m.htm"}, "./-dash.png", "m.htm", 1200, 800}));

class BadChartArguments : public ::testing::TestWithParam<Arguments> {};

TEST_P(BadChartArguments, areRefusedWithAMessage) {
    const StartRequest request = StartRequestFromCommandLine(GetParam());
    ASSERT_TRUE(std::holds_alternative<BadArguments>(request));
    EXPECT_FALSE(std::get<BadArguments>(request).message.empty());
}

// Once --chart is present the rules are strict: -p, which elsewhere still opens the window, is
// refused here. A size given twice is refused even when both spellings carry the same value.
INSTANTIATE_TEST_SUITE_P(Bad, BadChartArguments,
                         ::testing::Values(
                             // Not two paths.
                             Arguments{"--chart"}, Arguments{"--chart", "out.png"},
                             Arguments{"--chart", "a.png", "b.htm", "c.htm"}, Arguments{"--chart", "", "b.htm"},
                             Arguments{"--chart", "a.png", ""},
                             // Stray or repeated options beside --chart.
                             Arguments{"--chart", "a.png", "b.htm", "-p"},
                             Arguments{"--chart", "a.png", "b.htm", "--split"},
                             Arguments{"--chart", "--chart", "a.png", "b.htm"},
                             Arguments{"--chart", "a.png", "b.htm", "--chart-size", "640x480", "--chart-size=640x480"},
                             // A size without --chart, or without a value.
                             Arguments{"--chart-size", "640x480"}, Arguments{"--chart-size=640x480", "march.htm"},
                             Arguments{"--chart", "a.png", "b.htm", "--chart-size"}));

TEST(ChartSize, takesTwoDecimalSidesWithinTheLimits) {
    EXPECT_EQ(ChartSizeFromText("1200x800"), (std::pair{1200, 800}));
    EXPECT_EQ(ChartSizeFromText("200X4000"), (std::pair{200, 4000}));
    // Both limits are inclusive, so 199 and 4001 fall just outside 200 to 4000. The twenty-digit
    // side does not fit an int and must be rejected, not wrapped. The last entry starts with a
    // full-width zero, which is not an ASCII digit.
    for (const char* bad : {"", "x", "1200", "1200x", "x800", "1200x800x3", "1200*800", " 1200x800", "1200x800 ",
                            "+1200x800", "-1200x800", "1200x-800", "0x0", "199x800", "1200x4001", "1e3x800",
                            "99999999999999999999x800", "1200 x800", "０x800"}) {
        EXPECT_EQ(ChartSizeFromText(bad), std::nullopt) << bad;
    }
}

TEST(ProgramTexts, usageNamesTheArgumentsAndTheSettingsFile) {
    const std::string usage = UsageText("/opt/korvid/Korvid.ini");
    for (const char* part : {"korvid [ОТЧЁТ]", "--chart ФАЙЛ ОТЧЁТ", "--chart-size", "--help", "--version",
                             "Сейчас это: /opt/korvid/Korvid.ini"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(VersionText(), std::string("korvid ") + kShortVersion + "\n");
}

// Two dots are required so that cutting at the last one drops just the patch number: 1.2.3 would
// give 1.2.
TEST(ProgramTexts, theShownVersionIsTheFullOneWithoutItsPatchNumber) {
    const std::string full = kVersion;
    EXPECT_EQ(std::count(full.begin(), full.end(), '.'), 2) << full;
    EXPECT_EQ(full.substr(0, full.rfind('.')), kShortVersion) << full;
}

} // namespace
} // namespace korvid::app
