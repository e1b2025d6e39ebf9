// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountRun.h"
#include "cli/CountSettings.h"
#include "support/CommandOutput.h"

#include "periods/PeriodText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

namespace korvid::cli {
namespace {

namespace fs = std::filesystem;

const std::string kAfternoonIni = "[Settings]\r\nIsPeriodsUsing=1\r\n"
                                  "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\n";
const std::string kNightsIni = "[Periods]\r\nPeriod0=1;01.03.2012,31.03.2012;03:00,08:00\r\n";
const std::string kAfternoon = "Турбо-кнопка 01.03.2012 14:00 - 01.03.2012 16:30";
const std::string kNights = "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00";
const std::string kEvening = "Турбо-кнопка 05.03.2012 22:00 - 07.03.2012 06:00";

struct SettingsCase {
    const char* name;
    std::vector<std::string> arguments; // "EXPLICIT" stands for the path of the explicit file
    std::optional<std::string> defaultIni;
    std::optional<std::string> explicitIni;
    bool usePeriods;
    std::vector<std::string> periods;
};

TEST(LoadCountSettings, combinesTheSettingsFileWithTheCommandLine) {
    const SettingsCase cases[] = {
        {"default file beside the program", {}, kAfternoonIni, std::nullopt, true, {kAfternoon}},
        {"--settings instead of the default", {"--settings", "EXPLICIT"}, kAfternoonIni, kNightsIni, false, {kNights}},
        {"--no-settings reads nothing", {"--no-settings"}, kAfternoonIni, std::nullopt, false, {}},
        {"--period after the stored ones",
         {"--period", "0;05.03.2012,07.03.2012;22:00,06:00"},
         kAfternoonIni,
         std::nullopt,
         true,
         {kAfternoon, kEvening}},
        {"--no-split over a stored switch that is on",
         {"--no-split"},
         kAfternoonIni,
         std::nullopt,
         false,
         {kAfternoon}},
        {"--split over a stored switch that is off",
         {"--split", "--settings", "EXPLICIT"},
         std::nullopt,
         kNightsIni,
         true,
         {kNights}},
        {"no default file",
         {"--period", "1;01.03.2012,31.03.2012;03:00,08:00"},
         std::nullopt,
         std::nullopt,
         false,
         {kNights}},
        {"default file that is not text", {}, std::string("\0\xff[\x01=", 5), std::nullopt, false, {}},
    };
    for (const SettingsCase& settingsCase : cases) {
        SCOPED_TRACE(settingsCase.name);
        test::TempDir dir;
        const std::string defaultPath = (dir.path() / "Korvid.ini").string();
        const std::string explicitPath = (dir.path() / "mine.ini").string();
        if (settingsCase.defaultIni)
            dir.Write("Korvid.ini", *settingsCase.defaultIni);
        if (settingsCase.explicitIni)
            dir.Write("mine.ini", *settingsCase.explicitIni);
        std::vector<std::string> arguments = settingsCase.arguments;
        for (std::string& argument : arguments) {
            if (argument == "EXPLICIT")
                argument = explicitPath;
        }
        arguments.push_back("--periods");
        const ParsedCountOptions parsed = ParseCountOptions(arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;

        const LoadedCountSettings loaded = LoadCountSettings(*parsed.options, defaultPath);
        EXPECT_FALSE(loaded.error);
        EXPECT_EQ(loaded.settings.usePeriods, settingsCase.usePeriods);
        std::vector<std::string> periods;
        for (const Period& period : loaded.settings.periods)
            periods.push_back(PeriodDisplayText(period));
        EXPECT_EQ(periods, settingsCase.periods);
    }
}

TEST(CountRun, settingsFileNamedOnTheCommandLineMustBeReadable) {
    test::TempDir dir;
    const std::string missing = (dir.path() / "Korvid.ini.typo").string();
    const std::string folder = dir.path().string();
    const std::pair<std::string, const char*> cases[] = {
        {missing, "No such file or directory"},
        {folder, "Is a directory"},
    };
    const std::string report = std::string(KORVID_EXAMPLES_DIR) + "/sample-report.html";
    for (const auto& [path, reason] : cases) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--settings", path, report}, {"--settings=" + path, "--periods"}}) {
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(RunCount(arguments, out, err, CountPlaces{(dir.path() / "Korvid.ini").string(), {}}), 2);
            EXPECT_EQ(out.str(), "");
            EXPECT_EQ(err.str(), "korvid-count: cannot read the settings file " + path + ": " + reason + "\n");
        }
    }
}

// The program itself, copied into a folder of its own, reads the Korvid.ini beside it and not the
// one in the folder it runs in.
TEST(CountProgram, readsKorvidIniBesideTheExecutable) {
    test::TempDir programFolder;
    test::TempDir workingFolder;
    const fs::path program = programFolder.path() / "renamed-counter";
    fs::copy_file(KORVID_COUNT_EXECUTABLE, program);
    fs::permissions(program, fs::perms::owner_all);
    programFolder.Write("Korvid.ini", kAfternoonIni);
    workingFolder.Write("Korvid.ini", kNightsIni);

    const std::string command =
        "cd '" + workingFolder.path().string() + "' && '" + program.string() + "' --periods 2>&1";
    int status = 0;
    const std::string output = test::CommandOutput(command, status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, kAfternoon + "\n");
}

// Installed, with no Korvid.ini beside it, the counter reads the user's file, and says so in --help.
TEST(CountProgram, withoutAFileBesideItReadsTheUsersConfigFolder) {
    test::TempDir programFolder;
    test::TempDir config;
    const fs::path program = programFolder.path() / "korvid-count";
    fs::copy_file(KORVID_COUNT_EXECUTABLE, program);
    fs::permissions(program, fs::perms::owner_all);
    fs::create_directories(config.path() / "korvid");
    config.Write("korvid/Korvid.ini", kNightsIni);
    const std::string userFile = (config.path() / "korvid" / "Korvid.ini").string();

    int status = 0;
    const std::string withXdg = "XDG_CONFIG_HOME='" + config.path().string() + "' '" + program.string() + "'";
    EXPECT_EQ(test::CommandOutput(withXdg + " --periods 2>&1", status), kNights + "\n");
    EXPECT_EQ(status, 0);
    const std::string help = test::CommandOutput(withXdg + " --help 2>&1", status);
    EXPECT_NE(help.find("\n  " + userFile + "\n"), std::string::npos) << help;

    const std::string withHome =
        "env -u XDG_CONFIG_HOME HOME='" + config.path().string() + "/home' '" + program.string() + "' --help";
    EXPECT_NE(test::CommandOutput(withHome, status).find(config.path().string() + "/home/.config/korvid/Korvid.ini"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(config.path() / "home")) << "reading makes no folder";
}

} // namespace
} // namespace korvid::cli
