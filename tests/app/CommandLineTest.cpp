// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace korvid::app {
namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    std::optional<std::string> reportPath;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << "{";
    for (const auto& argument : c.arguments)
        *out << " [" << argument << "]";
    *out << " }";
}

class CommandLineRule : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineRule, findsTheReportPath) {
    EXPECT_EQ(ReportPathFromCommandLine(GetParam().arguments), GetParam().reportPath);
}

const std::optional<std::string> kNone;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRule,
    ::testing::Values(
        // Plain arguments: the first one is the report, unchanged.
        CommandLineCase{{}, kNone}, CommandLineCase{{"march.htm"}, "march.htm"},
        CommandLineCase{{"reports/march.htm"}, "reports/march.htm"},
        CommandLineCase{{"C:\\Reports\\march.htm"}, "C:\\Reports\\march.htm"},
        CommandLineCase{{"first.htm", "second.htm"}, "first.htm"},
        CommandLineCase{{"with blanks and \"quotes\".htm"}, "with blanks and \"quotes\".htm"},
        CommandLineCase{{"\xff\xfe.htm"}, "\xff\xfe.htm"},
        // Absolute paths, as the desktop hands over an opened file, are reports, not switches.
        CommandLineCase{{"/home/user/march.htm"}, "/home/user/march.htm"},
        CommandLineCase{{"/march.htm"}, "/march.htm"}, CommandLineCase{{"/Reports/p"}, "/Reports/p"},
        // An empty argument names no file.
        CommandLineCase{{"", "march.htm"}, "march.htm"}, CommandLineCase{{""}, kNone},
        // Switches that ask for something else than opening, with "-" or "/".
        CommandLineCase{{"-p", "march.htm"}, kNone}, CommandLineCase{{"/p", "march.htm"}, kNone},
        CommandLineCase{{"march.htm", "/pt"}, kNone}, CommandLineCase{{"-dde", "march.htm"}, kNone},
        CommandLineCase{{"-register", "march.htm"}, kNone}, CommandLineCase{{"/REGSERVER", "march.htm"}, kNone},
        CommandLineCase{{"-Unregister", "march.htm"}, kNone}, CommandLineCase{{"/unregserver", "march.htm"}, kNone},
        CommandLineCase{{"/p"}, kNone},
        // "p", "pt" and "dde" count in their exact case only; other switches are ignored.
        CommandLineCase{{"-P", "march.htm"}, "march.htm"}, CommandLineCase{{"/PT", "march.htm"}, "march.htm"},
        CommandLineCase{{"-Dde", "march.htm"}, "march.htm"}, CommandLineCase{{"-Embedding", "march.htm"}, "march.htm"},
        CommandLineCase{{"/automation", "march.htm"}, "march.htm"},
        CommandLineCase{{"-x", "--help", "-", "march.htm"}, "march.htm"}, CommandLineCase{{"--help"}, kNone}));

} // namespace
} // namespace korvid::app
