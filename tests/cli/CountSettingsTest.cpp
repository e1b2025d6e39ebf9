// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountSettings.h"
#include "cli/CountRun.h"
#include "support/CommandOutput.h"

#include "periods/PeriodText.h"
#include "settings/SettingsStore.h"
#include "support/CountHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvid::cli {
namespace {

namespace fs = std::filesystem;

// Checks where the counter takes its settings from and what it does when they cannot be read. The
// first test calls ParseCountOptions and LoadCountSettings directly; the next ones go through
// RunCount with a CountPlaces that points into a temporary folder; the last two run a copy of the
// real executable through the shell. The two INI texts hold different periods, so the period text
// that comes back tells which file was read. An unreadable settings file ends with status 2 and an
// empty standard output, while a missing usual file is no error.
const std::string kAfternoonIni = "[Settings]\r\nIsPeriodsUsing=1\r\n"
                                  "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\n";
// There is no [Settings] section here, and the cases below expect usePeriods to be false when this
// file is loaded without --split.
const std::string kNightsIni = "[Periods]\r\nPeriod0=1;01.03.2012,31.03.2012;03:00,08:00\r\n";
const std::string kAfternoon = "Турбо-кнопка 01.03.2012 14:00 - 01.03.2012 16:30";
const std::string kNights = "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00";
// This is the display text of the period given with --period in the table below. It is in neither
// INI text, so it can only come from the command line.
const std::string kEvening = "Турбо-кнопка 05.03.2012 22:00 - 07.03.2012 06:00";

// One row of the table: the arguments, the files to create before loading, and the settings
// expected afterwards.
struct SettingsCase {
    const char* name;
    std::vector<std::string> arguments; // "EXPLICIT" stands for the path of the explicit file
    // With nullopt the file is not created at all, which differs from creating an empty one.
    std::optional<std::string> defaultIni;
    std::optional<std::string> explicitIni;
    bool usePeriods;
    // Display texts in the order expected after loading: stored periods come first, then those
    // from the command line.
    std::vector<std::string> periods;
};

TEST(LoadCountSettings, combinesTheSettingsFileWithTheCommandLine) {
    // The switch and the period list are checked separately: --no-split turns usePeriods off but
    // the stored period stays in the list. The text of the last row is built with an explicit
    // length because it begins with a NUL byte, which would otherwise end the string at once.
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
        // A new folder for each row keeps the INI files of one row from being found by the next.
        test::TempDir dir;
        const std::string defaultPath = (dir.path() / "Korvid.ini").string();
        const std::string explicitPath = (dir.path() / "mine.ini").string();
        if (settingsCase.defaultIni)
            dir.Write("Korvid.ini", *settingsCase.defaultIni);
        if (settingsCase.explicitIni)
            dir.Write("mine.ini", *settingsCase.explicitIni);
        std::vector<std::string> arguments = settingsCase.arguments;
        // The explicit path is known only once the temporary folder exists, so the placeholder in
        // the table is replaced here, in a copy of the row's arguments.
        for (std::string& argument : arguments) {
            if (argument == "EXPLICIT")
                argument = explicitPath;
        }
        // The rows name no report. --periods is a request that works without one, so the arguments
        // still parse.
        arguments.push_back("--periods");
        const ParsedCountOptions parsed = ParseCountOptions(arguments);
        // This has to be an ASSERT, because the options are dereferenced right below.
        ASSERT_TRUE(parsed.options) << parsed.error;

        const LoadedCountSettings loaded = LoadCountSettings(*parsed.options, defaultPath);
        EXPECT_FALSE(loaded.error);
        EXPECT_EQ(loaded.settings.usePeriods, settingsCase.usePeriods);
        std::vector<std::string> periods;
        // Periods are compared by their display text, which makes a failed comparison readable.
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
        // Both spellings of the option are tried, the separate value and the one joined with an
        // equals sign, once with a report and once with --periods. The settings must fail first in
        // either case.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--settings", path, report}, {"--settings=" + path, "--periods"}}) {
            std::ostringstream out;
            std::ostringstream err;
            // The usual file named here does not exist in the folder, so the error can only come
            // from the path given with --settings.
            EXPECT_EQ(RunCount(arguments, out, err, CountPlaces{(dir.path() / "Korvid.ini").string(), {}}), 2);
            EXPECT_EQ(out.str(), "");
            EXPECT_EQ(err.str(), "korvid-count: не удалось прочитать файл настроек " + path + ": " + reason + "\n");
        }
    }
}

// Runs the count in a child process as a user whom permission bits bind (nobody, when the tests run
// as root, since root reads any file).
harness::Outcome CountAsAUser(const std::vector<std::string>& arguments, const CountPlaces& places) {
    constexpr uid_t kNobody = 65534;
    int channel[2];
    if (::pipe(channel) != 0)
        return {-1, "", "no pipe"};
    // The change of user cannot be undone, so it happens in a child and the test process keeps its
    // own rights.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: the groups and the group id must go while the process is still root,
        // since after setuid it may no longer change them. The child leaves through _exit so that
        // it neither runs the exit handlers nor flushes the stdio buffers it inherited from the
        // test process.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(111);
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCount(arguments, out, err, places);
        // One pipe carries both texts, with a NUL between them. This relies on the standard output
        // text holding no NUL of its own, because the parent splits at the first one.
        const std::string both = out.str() + '\0' + err.str();
        // A write to a pipe may accept only part of the data, so the loop goes on from the first
        // byte not yet written.
        for (std::size_t written = 0; written < both.size();) {
            const ssize_t now = ::write(channel[1], both.data() + written, both.size() - written);
            if (now <= 0)
                ::_exit(112);
            written += static_cast<std::size_t>(now);
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    std::string both;
    char buffer[4096];
    // Reading ends when the last write end is closed, which is why the parent has closed its own
    // copy first; otherwise this loop would wait forever. The pipe is drained before waitpid
    // because a child with more output than the pipe can hold would block in write and never exit.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        both.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int wait = 0;
    ::waitpid(child, &wait, 0);
    // A child that stopped before writing, for example with 111 when it could not change user,
    // sends no NUL. It is reported as -1, which no exit status can equal.
    const auto split = both.find('\0');
    if (split == std::string::npos || !WIFEXITED(wait))
        return {-1, "", both};
    return {WEXITSTATUS(wait), both.substr(0, split), both.substr(split + 1)};
}

// The usual settings file, when it is there but cannot be read, stops the count as a file named with
// --settings does: counting without its periods would give every KB as "с лимитом" without a word.
TEST(CountRun, theUsualSettingsFileThatCannotBeReadStopsTheCount) {
    struct Case {
        const char* name;
        // Puts the unreadable thing at the given path, where the counter will look for its usual
        // settings file.
        std::function<void(const std::string& path)> make;
        std::string reason;
        bool asAUser; // permission bits are what refuses the read
    };
    // A FIFO is worth a case of its own because a plain open for reading waits until a writer
    // appears, so a counter that simply opened it would hang. Its reason is a fixed text, not one
    // from strerror.
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "Is a directory", false},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file",
         false},
        {"larger than a settings file can be",
         [](const std::string& path) {
             // The temporary stream is closed at the end of this statement, so the text is in the
             // file before the next line changes its size.
             std::ofstream(path) << kAfternoonIni;
             // One byte over the limit is the smallest size that must be refused. The file still
             // starts with valid settings, so only its size can be the cause.
             fs::resize_file(path, SettingsStore::kMaxFileSize + 1);
         },
         std::strerror(EFBIG), false},
        {"mode 000",
         [](const std::string& path) {
             std::ofstream(path) << kAfternoonIni;
             fs::permissions(path, fs::perms::none);
         },
         std::strerror(EACCES), true},
    };
    const std::string report = std::string(KORVID_EXAMPLES_DIR) + "/sample-report.html";
    for (const Case& unreadable : cases) {
        SCOPED_TRACE(unreadable.name);
        test::TempDir dir;
        // The child may run as another user, who needs the execute bit to pass through the folder.
        // Without it the folder would refuse with the same EACCES, and the mode of the file itself
        // would not be tested.
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const std::string path = (dir.path() / "Korvid.ini").string();
        unreadable.make(path);
        const CountPlaces places{path, {}};
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{report}, {"--periods"}}) {
            std::ostringstream out;
            std::ostringstream err;
            // The members of a braced list are evaluated from left to right, so RunCount has
            // filled both streams by the time str() reads them. Function arguments in parentheses
            // would not promise that order.
            const harness::Outcome outcome =
                unreadable.asAUser ? CountAsAUser(arguments, places)
                                   : harness::Outcome{RunCount(arguments, out, err, places), out.str(), err.str()};
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err,
                      "korvid-count: не удалось прочитать файл настроек " + path + ": " + unreadable.reason + "\n");
        }
        std::ostringstream out;
        std::ostringstream err;
        // The unreadable file is still in place, so success shows that --no-settings does not
        // touch it.
        EXPECT_EQ(RunCount({"--no-settings", report}, out, err, places), 0) << "--no-settings reads no file";
    }
}

// A usual file that is not there yet, also at the end of a link, is the state before the first change.
TEST(CountRun, aMissingUsualSettingsFileCountsWithoutPeriods) {
    test::TempDir dir;
    const std::string link = (dir.path() / "Korvid.ini").string();
    // The link exists but its target does not, so opening it fails just as for a missing file.
    fs::create_symlink(dir.path() / "elsewhere.ini", link);
    for (const std::string& path : {link, (dir.path() / "missing.ini").string()}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCount({"--periods"}, out, err, CountPlaces{path, {}}), 0) << path;
        // Joining the two texts checks at once that there are no periods to list and no complaint
        // about the missing file.
        EXPECT_EQ(out.str() + err.str(), "");
    }
}

// The program itself, copied into a folder of its own, reads the Korvid.ini beside it and not the
// one in the folder it runs in.
TEST(CountProgram, readsKorvidIniBesideTheExecutable) {
    test::TempDir programFolder;
    test::TempDir workingFolder;
    // The new name shows that the search depends on the folder of the executable and not on what
    // the program is called.
    const fs::path program = programFolder.path() / "renamed-counter";
    fs::copy_file(KORVID_COUNT_EXECUTABLE, program);
    fs::permissions(program, fs::perms::owner_all);
    programFolder.Write("Korvid.ini", kAfternoonIni);
    workingFolder.Write("Korvid.ini", kNightsIni);

    // The shell enters the other folder first, so a search in the working folder would print the
    // night period instead. Standard error is merged in, so the exact comparison below also proves
    // that nothing was reported there.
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
    // Only the configuration folder gets a Korvid.ini. The program's own folder has none, which is
    // what sends the search on to the user's file.
    fs::create_directories(config.path() / "korvid");
    config.Write("korvid/Korvid.ini", kNightsIni);
    const std::string userFile = (config.path() / "korvid" / "Korvid.ini").string();

    int status = 0;
    // The assignment in front of the command sets the variable for that command alone and leaves
    // the environment of the test process unchanged.
    const std::string withXdg = "XDG_CONFIG_HOME='" + config.path().string() + "' '" + program.string() + "'";
    EXPECT_EQ(test::CommandOutput(withXdg + " --periods 2>&1", status), kNights + "\n");
    EXPECT_EQ(status, 0);
    const std::string help = test::CommandOutput(withXdg + " --help 2>&1", status);
    // The line breaks and the indent make sure that the path stands on a line of its own in the
    // help.
    EXPECT_NE(help.find("\n  " + userFile + "\n"), std::string::npos) << help;

    // The variable is removed and not just left unset here, since the environment of the test run
    // may define it. The path must then be built from HOME and .config.
    const std::string withHome =
        "env -u XDG_CONFIG_HOME HOME='" + config.path().string() + "/home' '" + program.string() + "' --help";
    EXPECT_NE(test::CommandOutput(withHome, status).find(config.path().string() + "/home/.config/korvid/Korvid.ini"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(config.path() / "home")) << "reading makes no folder";
}

} // namespace
} // namespace korvid::cli
