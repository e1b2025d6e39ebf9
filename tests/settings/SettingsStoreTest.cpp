// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "periods/PeriodText.h"
#include "settings/IniFile.h"
#include "support/TempDir.h"
#include "support/Unwritable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace korvid {
namespace {

namespace fs = std::filesystem;

// Drives SettingsStore against real files in a temporary folder and checks the exact bytes, inode,
// permissions and folder entries left behind, besides the values it loads. Most tests write a
// Korvid.ini, call a load or a store, then read the file back. Write results follow one convention
// throughout: an empty result means success, a filled one carries the path and the reason, so
// EXPECT_FALSE on a store call means it worked. Periods are compared through their display text,
// and the shared period constants are parsed from the same stored form that the file holds.
const std::string kIniFixtures = std::string(KORVID_TEST_DATA_DIR) + "/ini/";

std::string Fixture(const std::string& name) {
    return test::ReadFileBytes(kIniFixtures + name);
}

// Parses on top of DefaultPeriod(). A text that does not parse is reported by EXPECT_TRUE, since
// an ASSERT cannot be used in a function that returns a value, and the period is returned
// regardless.
Period Stored(const char* text) {
    Period period = DefaultPeriod();
    EXPECT_TRUE(ParseStoredPeriod(text, period)) << text;
    return period;
}

// The stored form is kind;first date,last date;first time,last time. Kind 0 is one stretch, here
// from 14:00 to 16:30 on 1 March, while kind 1 is a span of dates with hours of the day, so
// kNights reads as 1 to 31 March, 03:00 to 08:00. These constants are built before any test runs,
// so they may rely only on what is defined above them.
const Period kAfternoon = Stored("0;01.03.2012,01.03.2012;14:00,16:30");
const Period kNights = Stored("1;01.03.2012,31.03.2012;03:00,08:00");
// One stretch that crosses midnight: it starts on 5 March at 22:00 and ends on 7 March at 06:00,
// so the end time is smaller than the start time and only the dates put them in order.
const Period kEvening = Stored("0;05.03.2012,07.03.2012;22:00,06:00");
const Period kApril = Stored("1;01.04.2012,30.04.2012;01:00,07:00");

// Gives one text for each period, in list order, so comparing two results checks count, order and
// content at once. A period of unknown kind still takes its place as an empty string.
std::vector<std::string> DisplayTexts(const PeriodList& periods) {
    std::vector<std::string> texts;
    for (const Period& period : periods)
        texts.push_back(PeriodDisplayText(period));
    return texts;
}

// A file that is replaced by another gets a different inode even when the bytes are the same,
// which a comparison of contents cannot show. The status is zeroed first, so a failed stat returns
// 0 along with the recorded failure.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// The error_code overload turns a folder that cannot be opened into an empty range instead of an
// exception. The failed-write test needs this, as two of its cases have a parent that is missing
// or is a plain file.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        names.insert(entry.path().filename().string());
    return names;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own temporary
// folder and no settings file. Store() makes a new object per call, so a load that follows a write
// cannot be answered from anything the writing object kept in memory.
class SettingsStoreTest : public ::testing::Test {
protected:
    std::string Path() const { return (m_dir.path() / "Korvid.ini").string(); }
    SettingsStore Store() const { return SettingsStore(Path()); }
    void WriteSettings(const std::string& bytes) const { m_dir.Write("Korvid.ini", bytes); }
    std::string Bytes() const { return test::ReadFileBytes(Path()); }

    test::TempDir m_dir;
};

// Only the folder part of the executable's path counts; its own name is dropped, spaces and
// extension included. The root folder must not give a doubled slash, and a bare name without a
// folder gives a path in the current folder.
TEST(SettingsPath, isKorvidIniInTheExecutablesFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/local/bin/korvid", "/usr/local/bin/Korvid.ini"},
        {"/opt/Tools/any other name.bin", "/opt/Tools/Korvid.ini"},
        {"/korvid", "/Korvid.ini"},
        {"korvid", "./Korvid.ini"},
    };
    for (const auto& [executable, settings] : cases)
        EXPECT_EQ(SettingsPathForExecutable(executable), settings) << executable;
}

// The store's writes, from no file, give exactly the bytes the Windows program's writes gave.
struct StoreSequence {
    // Name of the file under the ini fixtures whose bytes the steps must reproduce.
    const char* fixture;
    std::function<void(const SettingsStore&)> steps;
};

// Compares whole files, so the order of sections and keys, the line ends and the spacing are all
// part of what is checked. A change in how the store lays out a new file shows up here first.
TEST_F(SettingsStoreTest, writesTheBytesOfTheWindowsProgram) {
    // The message is streamed only when the check fails, which is the one case where the result
    // holds a reason to dereference.
    auto ok = [](const SettingsWriteResult& result) { EXPECT_FALSE(result) << result->reason; };
    const StoreSequence sequences[] = {
        {"a-switch-two-periods.ini",
         [&](const SettingsStore& store) {
             ok(store.StoreUsePeriods(true));
             ok(store.StorePeriod(0, kAfternoon));
             ok(store.StorePeriod(1, kNights));
         }},
        {"b-three-then-change1.ini",
         [&](const SettingsStore& store) {
             ok(store.StorePeriod(0, kAfternoon));
             ok(store.StorePeriod(1, kNights));
             ok(store.StorePeriod(2, kEvening));
             // Index 1 exists already, so this must overwrite its value in place and not add a
             // fourth key.
             ok(store.StorePeriod(1, kApril));
         }},
        {"c-three-then-delete0.ini",
         [&](const SettingsStore& store) {
             ok(store.StoreUsePeriods(true));
             ok(store.StorePeriod(0, kAfternoon));
             ok(store.StorePeriod(1, kNights));
             ok(store.StorePeriod(2, kEvening));
             // The call takes the periods that remain, not the index that was deleted. Three keys
             // are in the file and two periods are passed, so the values move down and the last
             // key goes.
             ok(store.StoreAfterDeletion({kNights, kEvening}));
         }},
        {"c2-delete-only-period.ini",
         [&](const SettingsStore& store) {
             ok(store.StoreUsePeriods(false));
             ok(store.StorePeriod(0, kAfternoon));
             ok(store.StoreAfterDeletion({}));
         }},
        {"d-periods-before-settings.ini",
         [&](const SettingsStore& store) {
             // Storing a period first makes the order in which the sections are created the
             // opposite of the first sequence, and the fixture records the resulting layout.
             ok(store.StorePeriod(0, kAfternoon));
             ok(store.StoreUsePeriods(true));
             ok(store.StorePeriod(1, kNights));
         }},
    };
    for (const StoreSequence& sequence : sequences) {
        SCOPED_TRACE(sequence.fixture);
        // Each sequence has to start without a file, or the leftovers of the previous one would
        // change the bytes. Removing a file that does not exist is not an error, so the first
        // round needs no special case.
        fs::remove(Path());
        sequence.steps(Store());
        EXPECT_EQ(Bytes(), Fixture(sequence.fixture));
    }
}

struct LoadCase {
    const char* name;
    std::string bytes;
    bool usePeriods;
    std::vector<std::string> periods;
};

// Loading counts up from Period0 and stops at the first key that is absent or does not parse. With
// Period0 and Period2 but no Period1, the list has one entry and Period2 is not reached; with an
// empty Period0 the list is empty although Period1 is good.
TEST_F(SettingsStoreTest, loadsTheSwitchAndThePeriodsUpToTheFirstUnreadableOne) {
    const std::string afternoonLine = "Турбо-кнопка 01.03.2012 14:00 - 01.03.2012 16:30";
    const std::string nightsLine = "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00";
    // The cases also fix how tolerant the parser is: section and key names match in any case,
    // 1.3.2012 and 3:0 are read without leading zeros, and the three kinds of line end are
    // accepted. The kind must be a single digit, so 12 ends loading, whereas an unknown 2 is kept.
    const LoadCase cases[] = {
        {"two periods", Fixture("a-switch-two-periods.ini"), true, {afternoonLine, nightsLine}},
        {"periods before settings", Fixture("d-periods-before-settings.ini"), true, {afternoonLine, nightsLine}},
        // Spaced, quoted and padded values load; the unbalanced quote of Period4 ends loading.
        {"hand-made CRLF", Fixture("f1-crlf.before.ini"), true, {afternoonLine, nightsLine, nightsLine, nightsLine}},
        {"LF without final line end", Fixture("f2-lf-nofinal.before.ini"), true, {afternoonLine, nightsLine}},
        {"CR only", Fixture("f3-cr-only.before.ini"), true, {afternoonLine}},
        {"comment last", Fixture("f4-crlf-comment-last.before.ini"), false, {afternoonLine}},
        {"Period0 and Period2 without Period1",
         "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\nPeriod2=1;01.03.2012,31.03.2012;03:00,08:00\r\n",
         false,
         {afternoonLine}},
        {"only the dates at Period1",
         "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\nPeriod1=0;01.03.2012,01.03.2012\r\n"
         "Period2=1;01.03.2012,31.03.2012;03:00,08:00\r\n",
         false,
         {afternoonLine}},
        {"empty Period0", "[Periods]\r\nPeriod0=\r\nPeriod1=0;01.03.2012,01.03.2012;14:00,16:30\r\n", false, {}},
        {"two-digit kind", "[Periods]\r\nPeriod0=12;01.03.2012,01.03.2012;14:00,16:30\r\n", false, {}},
        {"keys in any order and case",
         "[periods]\r\nperiod1=1;1.3.2012,31.3.2012;3:0,8:0\r\nPERIOD0=0;01.03.2012,01.03.2012;14:00,16:30\r\n",
         false,
         {afternoonLine, nightsLine}},
        // Loaded as it stands: an unknown kind lists as an empty line, a date out of range unchanged.
        {"unknown kind and a date out of range",
         "[Periods]\r\nPeriod0=2;01.03.2012,31.03.2012;03:00,08:00\r\nPeriod1=0;45.13.2012,01.03.2012;24:00,16:30\r\n",
         false,
         {"", "Турбо-кнопка 45.13.2012 24:00 - 01.03.2012 16:30"}},
        {"no sections", "just some text\r\n", false, {}},
    };
    for (const LoadCase& loadCase : cases) {
        SCOPED_TRACE(loadCase.name);
        WriteSettings(loadCase.bytes);
        const SettingsLoad load = Store().LoadChecked();
        // Bad content is not an error: it only shortens the list or leaves the switch off. The
        // error is kept for a file that could not be read.
        EXPECT_FALSE(load.error);
        EXPECT_EQ(load.settings.usePeriods, loadCase.usePeriods);
        EXPECT_EQ(DisplayTexts(load.settings.periods), loadCase.periods);
        EXPECT_EQ(Bytes(), loadCase.bytes) << "loading never writes";
    }
}

// The value is read as a number from its start, after blanks and one pair of quotes are taken off,
// and reading stops at the first character that does not belong. So 1abc is 1 and on, while 0x1 is
// 0 and off. Numbers too long for an integer type must still count as non-zero and not wrap round
// to 0.
TEST_F(SettingsStoreTest, switchIsOnForAnyLeadingNumberButZero) {
    const std::pair<const char*, bool> values[] = {
        {"1", true},
        {"2", true},
        {"-1", true},
        {" +7 ", true},
        {"1abc", true},
        {"'1'", true},
        {"99999999999999999999999999999999", true},
        {"-99999999999999999999", true},
        {"0", false},
        {"00", false},
        {"-0", false},
        {"0x1", false},
        {"abc", false},
        {"", false},
        {"\"\"", false},
        {"  ", false},
    };
    for (const auto& [value, on] : values) {
        WriteSettings(std::string("[Settings]\r\nIsPeriodsUsing=") + value + "\r\n");
        EXPECT_EQ(Store().Load().usePeriods, on) << "IsPeriodsUsing=" << value;
    }
    // Without the key at all, the switch is off, the same as for an empty value.
    WriteSettings("[Settings]\r\nOther=1\r\n");
    EXPECT_FALSE(Store().Load().usePeriods);
}

// Keys are found by number, not by their place in the file or by alphabetical order, which would
// put Period10 before Period2.
TEST_F(SettingsStoreTest, loadsAnyNumberOfPeriodsWhereverTheirKeysStand) {
    std::string bytes = "[Periods]\r\n";
    // The index doubles as the end time in minutes, so Period299 ends at 04:59 and each loaded
    // period can be matched to its key. The scheme holds up to 1440 periods, after which the hour
    // passes 23.
    const int count = 300;
    // Written from the last key to the first, each period ending at the minute of its index.
    for (int index = count - 1; index >= 0; --index) {
        char line[64];
        std::snprintf(line, sizeof line, "Period%d=0;01.01.2012,01.01.2012;00:00,%02d:%02d\r\n", index, index / 60,
                      index % 60);
        bytes += line;
    }
    WriteSettings(bytes);
    const PeriodList periods = Store().Load().periods;
    // Must be an ASSERT, because the loop below indexes the list up to count.
    ASSERT_EQ(periods.size(), static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        EXPECT_EQ(periods[index].dateTime2.hour * 60 + periods[index].dateTime2.minute, index);
}

// Shows what follows from loading up to the first gap: Period2 is in the file but not in the
// loaded list, so the next free index is 1. Writing it closes the gap, and the next load finds
// three periods, not two.
TEST_F(SettingsStoreTest, appendingAfterAGapWritesTheGapsKey) {
    const std::string period2 = "Period2=1;01.03.2012,31.03.2012;03:00,08:00\r\n";
    WriteSettings("[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\n" + period2);
    PeriodList periods = Store().Load().periods;
    ASSERT_EQ(periods.size(), 1u);

    periods.push_back(kEvening);
    // The list has two entries by now, so the index is 1, the number missing from the file.
    EXPECT_FALSE(Store().StorePeriod(periods.size() - 1, kEvening));

    // The new key goes to the end of its section, after Period2, and the existing line is not
    // moved or rewritten.
    EXPECT_EQ(Bytes(), "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\n" + period2 +
                           "Period1=0;05.03.2012,07.03.2012;22:00,06:00\r\n");
    EXPECT_EQ(DisplayTexts(Store().Load().periods), DisplayTexts({kAfternoon, kEvening, kNights}));
}

// The text is deliberately uneven: LF line ends, spaces round the equals sign, a comment, and a
// Period1 in another section. All of that must survive, and only the value of Period1 under
// [Periods] may change.
TEST_F(SettingsStoreTest, changingIndexOneRewritesOnlyPeriod1) {
    const std::string before = "; my periods\n[Periods]\nPeriod0 = 0;01.03.2012,01.03.2012;14:00,16:30\n"
                               "Period1 = 1;01.03.2012,31.03.2012;03:00,08:00 ; nights\n"
                               "Period2 = 0;05.03.2012,07.03.2012;22:00,06:00\n[Other]\nPeriod1=keep\n";
    WriteSettings(before);
    EXPECT_FALSE(Store().StorePeriod(1, kApril));
    std::string expected = before;
    // The trailing "; nights" counts as part of the value, so it is replaced along with it. It
    // also makes this text unique in the file, so find() can hit no other line.
    const std::string oldValue = "1;01.03.2012,31.03.2012;03:00,08:00 ; nights";
    expected.replace(expected.find(oldValue), oldValue.size(), PeriodStoredText(kApril));
    EXPECT_EQ(Bytes(), expected);
}

// The values move up to lower keys while the lines stay where they are, so the note between
// Period0 and Period1 keeps its place. The expected text is built twice, from IniFile calls and as
// a literal, so a mistake shared by the store and IniFile would still be seen.
TEST_F(SettingsStoreTest, deletingTheFirstOfThreeRenumbersTheRestAsKeyByKeyWritesWould) {
    const std::string before = "; mine\n[Periods]\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\n; note\n"
                               "Period1=1;01.03.2012,31.03.2012;03:00,08:00\n"
                               "Period2=0;05.03.2012,07.03.2012;22:00,06:00\n[Other]\nx=1\n";
    IniFile keyByKey(before);
    // The surplus last key is removed, and then the two remaining periods overwrite Period0 and
    // Period1.
    keyByKey.Remove("Periods", "Period2");
    keyByKey.Write("Periods", "Period0", PeriodStoredText(kNights));
    keyByKey.Write("Periods", "Period1", PeriodStoredText(kEvening));

    WriteSettings(before);
    EXPECT_FALSE(Store().StoreAfterDeletion({kNights, kEvening}));
    EXPECT_EQ(Bytes(), keyByKey.Text());
    EXPECT_EQ(Bytes(), "; mine\n[Periods]\nPeriod0=1;01.03.2012,31.03.2012;03:00,08:00\n; note\n"
                       "Period1=0;05.03.2012,07.03.2012;22:00,06:00\n[Other]\nx=1\n");
    EXPECT_EQ(DisplayTexts(Store().Load().periods), DisplayTexts({kNights, kEvening}));
}

// The fixture already holds the switch on, kAfternoon and kNights, so each of the three calls asks
// for what is there. They must succeed without putting a new file in place, which the unchanged
// inode shows.
TEST_F(SettingsStoreTest, aWriteThatChangesNothingLeavesTheFileAlone) {
    WriteSettings(Fixture("a-switch-two-periods.ini"));
    const ino_t inode = InodeOf(Path());
    EXPECT_FALSE(Store().StoreUsePeriods(true));
    EXPECT_FALSE(Store().StorePeriod(1, kNights));
    EXPECT_FALSE(Store().StoreAfterDeletion({kAfternoon, kNights}));
    EXPECT_EQ(InodeOf(Path()), inode) << "the file was replaced";
    EXPECT_EQ(Bytes(), Fixture("a-switch-two-periods.ini"));
}

// A missing file is reported as an error with its missing flag set, which lets a caller tell a
// first start from a file that cannot be read. The settings beside it are still usable defaults:
// switch off, no periods.
TEST_F(SettingsStoreTest, missingFileGivesDefaultsAndTheFirstChangeCreatesIt) {
    const SettingsLoad load = Store().LoadChecked();
    ASSERT_TRUE(load.error);
    EXPECT_TRUE(load.error->missing);
    EXPECT_EQ(load.error->path, Path());
    EXPECT_FALSE(load.settings.usePeriods);
    EXPECT_TRUE(load.settings.periods.empty());

    EXPECT_FALSE(Store().StoreAfterDeletion({}));
    EXPECT_FALSE(fs::exists(Path())) << "removing from no file creates none";

    // A file made from nothing gets CRLF line ends and only the section that was needed.
    EXPECT_FALSE(Store().StorePeriod(0, kAfternoon));
    EXPECT_EQ(Bytes(), "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\n");
}

// The junk holds each byte value once, then a mebibyte of one letter and a run of NUL bytes, so
// neither a NUL nor an invalid UTF-8 sequence may cut the text short or be converted.
TEST_F(SettingsStoreTest, fileThatIsNotTextLoadsAsEmptyAndKeepsItsBytesOnWrite) {
    std::string junk;
    for (int byte = 255; byte >= 0; --byte)
        junk += static_cast<char>(byte);
    junk += std::string(1 << 20, 'y') + std::string(64, '\0');
    WriteSettings(junk);
    const SettingsLoad load = Store().LoadChecked();
    EXPECT_FALSE(load.error);
    EXPECT_FALSE(load.settings.usePeriods);
    EXPECT_TRUE(load.settings.periods.empty());

    EXPECT_FALSE(Store().StorePeriod(0, kAfternoon));
    const std::string after = Bytes();
    // The new section may only be added behind the old bytes. The load after it shows that it is
    // still recognised there.
    EXPECT_EQ(after.substr(0, junk.size()), junk);
    EXPECT_EQ(DisplayTexts(Store().Load().periods), DisplayTexts({kAfternoon}));
}

// The second file has a line of 52,428,800 bytes and must still be read, so
// SettingsStore::kMaxFileSize has to stay above that. A refused file would give the default
// switch, off, and fail the last check.
TEST_F(SettingsStoreTest, hugeFilesLoadWithoutACrash) {
    // A hundred thousand periods: all of them load, in key order.
    std::string many = "[Periods]\r\n";
    for (int i = 0; i < 100000; ++i)
        many += "Period" + std::to_string(i) + "=1;01.03.2012,31.03.2012;03:00,08:00\r\n";
    WriteSettings(many);
    const StoredSettings loaded = Store().Load();
    ASSERT_EQ(loaded.periods.size(), 100000u);
    EXPECT_EQ(PeriodStoredText(loaded.periods.back()), "1;01.03.2012,31.03.2012;03:00,08:00");

    // Fifty megabytes on one line, then real settings: the long line is no key, the rest loads.
    WriteSettings("[Settings]\r\n" + std::string(50u << 20, 'z') + "\r\nIsPeriodsUsing=1\r\n");
    EXPECT_TRUE(Store().Load().usePeriods);
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, so a plain open
// would hang this test and the program with it. The refusal is not reported as missing, since
// something does stand at the path.
TEST_F(SettingsStoreTest, fifoOrFolderInTheFilesPlaceIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    const SettingsLoad load = Store().LoadChecked(); // must not wait for a writer
    ASSERT_TRUE(load.error);
    EXPECT_FALSE(load.error->missing);
    // EXPECT_TRUE here means the write was refused; the check after it makes sure that the FIFO
    // was not replaced by a regular file.
    EXPECT_TRUE(Store().StorePeriod(0, kAfternoon));
    EXPECT_TRUE(fs::is_fifo(Path()));

    fs::remove(Path());
    fs::create_directory(Path());
    EXPECT_TRUE(Store().LoadChecked().error);
    EXPECT_TRUE(Store().StoreUsePeriods(true));
    EXPECT_TRUE(fs::is_directory(Path()));
}

// Through a link too, only a regular file is read or replaced; a link that leads to no file reads as
// no settings yet, but a write does not make a file at its end.
TEST_F(SettingsStoreTest, aLinkThatLeadsToNoRegularFileIsNeitherReadNorReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& other)> make; // what stands at `other`, where Korvid.ini links
        // True only for the link whose target does not exist. The other cases find something there
        // that cannot be read as a file, and a loop of links counts among them.
        bool readsAsMissing;
    };
    const Case cases[] = {
        {"link to a FIFO", [](const fs::path& other) { ASSERT_EQ(::mkfifo(other.c_str(), 0600), 0); }, false},
        {"link to a folder", [](const fs::path& other) { fs::create_directory(other); }, false},
        {"loop of links", [this](const fs::path& other) { fs::create_symlink(Path(), other); }, false},
        {"link to no file", [](const fs::path&) {}, true},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        const fs::path other = m_dir.path() / "other.ini";
        // Runs before Korvid.ini is linked to this place. In the loop case it creates a link back
        // to Korvid.ini, which does not exist yet; a symbolic link may be made before its target.
        refused.make(other);
        fs::create_symlink(other, Path());
        // Taken after the setup and before the store is used, so a target or a temporary file left
        // by the refused write would show as an extra name.
        const std::set<std::string> entries = Entries(m_dir.path());

        const SettingsLoad load = Store().LoadChecked();
        ASSERT_TRUE(load.error);
        EXPECT_EQ(load.error->missing, refused.readsAsMissing);
        const SettingsWriteResult write = Store().StorePeriod(0, kAfternoon);
        ASSERT_TRUE(write);
        EXPECT_FALSE(write->reason.empty());

        EXPECT_EQ(Entries(m_dir.path()), entries);
        EXPECT_TRUE(fs::is_symlink(Path()));
        // symlink_status looks at the entry itself without following it, so the loop of links can
        // be examined too.
        EXPECT_TRUE(!fs::exists(fs::symlink_status(other)) || !fs::is_regular_file(fs::symlink_status(other)));
        // Removes the link and not what it leads to, so the target is removed separately. Both
        // names must be free for the next case.
        fs::remove(Path());
        fs::remove(other);
    }
}

// The file is stretched to one byte over the limit, with zero bytes after valid settings. The
// switch stays off although the text says 1, which shows that no part of an oversized file is
// used.
TEST_F(SettingsStoreTest, fileTooLargeToBeSettingsIsNeitherLoadedNorReplaced) {
    WriteSettings("[Settings]\r\nIsPeriodsUsing=1\r\n");
    fs::resize_file(Path(), SettingsStore::kMaxFileSize + 1);
    const ino_t inode = InodeOf(Path());

    const SettingsLoad load = Store().LoadChecked();
    ASSERT_TRUE(load.error);
    EXPECT_FALSE(load.error->missing);
    EXPECT_FALSE(load.settings.usePeriods);

    const SettingsWriteResult write = Store().StorePeriod(0, kAfternoon);
    ASSERT_TRUE(write);
    EXPECT_EQ(write->path, Path());
    EXPECT_EQ(InodeOf(Path()), inode);
    // The size is compared instead of the contents, which avoids reading the oversized file into
    // memory.
    EXPECT_EQ(fs::file_size(Path()), SettingsStore::kMaxFileSize + 1);
}

// Every kind of write that cannot reach the file says so, names the file and leaves the file and
// its folder exactly as they were.
TEST_F(SettingsStoreTest, failedWriteLeavesTheOldFileAndReportsWhy) {
    struct Case {
        const char* name;
        std::string path;
        std::string lock; // made unwritable for the case, when not empty
    };
    const fs::path folder = m_dir.path();
    const std::string fileFolder = m_dir.Write("plain-file", "not a folder");
    fs::create_directories(folder / "settings-is-a-folder");
    fs::create_directories(folder / "locked");
    const std::string lockedFile = m_dir.Write("locked-file.ini", Fixture("a-switch-two-periods.ini"));
    const std::string inLockedFolder = m_dir.Write("locked/Korvid.ini", Fixture("a-switch-two-periods.ini"));
    const Case cases[] = {
        {"folder missing", (folder / "no-such-folder" / "Korvid.ini").string(), ""},
        {"folder is a file", fileFolder + "/Korvid.ini", ""},
        {"settings path is a folder", (folder / "settings-is-a-folder").string(), ""},
        {"read-only file", lockedFile, lockedFile},
        {"read-only folder", inLockedFolder, (folder / "locked").string()},
    };
    bool skipped = false;
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.name);
        // Lives for one round of the loop, so the lock is still held while the checks below run.
        std::optional<test::Unwritable> lock;
        if (!failing.lock.empty()) {
            lock.emplace(failing.lock);
            // Where the lock has no effect the write would succeed, so the case is left out. It is
            // only noted here, so that the remaining cases still run.
            if (!lock->active()) {
                skipped = true;
                continue;
            }
        }
        // The parent is what gets listed, as a new or temporary file beside the target would
        // appear there.
        const fs::path parent = fs::path(failing.path).parent_path();
        const std::set<std::string> entries = Entries(parent);
        const std::string bytes = fs::is_regular_file(failing.path) ? test::ReadFileBytes(failing.path) : "";
        const SettingsStore store(failing.path);

        // Each call asks for a real change: the fixture has the switch on and does not hold
        // kApril. A request that changes nothing succeeds without a write and would not test the
        // failure.
        for (const SettingsWriteResult& result :
             {store.StoreUsePeriods(false), store.StorePeriod(0, kApril), store.StoreAfterDeletion({kApril})}) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->path, failing.path);
            EXPECT_FALSE(result->reason.empty());
        }
        if (fs::is_regular_file(failing.path)) {
            EXPECT_EQ(test::ReadFileBytes(failing.path), bytes);
        }
        EXPECT_EQ(Entries(parent), entries) << "no file was added or removed";
    }
    // Comes after the loop because GTEST_SKIP returns from the test at once.
    if (skipped)
        GTEST_SKIP() << "cannot make a file unwritable here (root without the immutable attribute)";
}

// Both writes change the content, so the file really is written. The mode 0640 must carry over,
// and a write through a link must reach the target and leave the link a link.
TEST_F(SettingsStoreTest, writeKeepsPermissionsAndSymbolicLinks) {
    WriteSettings(Fixture("a-switch-two-periods.ini"));
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(Store().StoreUsePeriods(false));
    EXPECT_EQ(fs::status(Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::create_directories(m_dir.path() / "real");
    const std::string target = m_dir.Write("real/settings.ini", Fixture("a-switch-two-periods.ini"));
    const std::string link = (m_dir.path() / "Linked.ini").string();
    fs::create_symlink(target, link);
    EXPECT_FALSE(SettingsStore(link).StorePeriod(1, kApril));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(DisplayTexts(SettingsStore(target).Load().periods), DisplayTexts({kAfternoon, kApril}));
}

TEST_F(SettingsStoreTest, newFileGetsTheUsualPermissions) {
    // With a mask of 027 the usual 0666 for new files becomes 0640. The mask belongs to the whole
    // process, so it is put back right after the write, before any check.
    const mode_t old = ::umask(027);
    const SettingsWriteResult result = Store().StoreUsePeriods(true);
    ::umask(old);
    EXPECT_FALSE(result);
    EXPECT_EQ(fs::status(Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The per-user place starts out without its folders; only a write makes them, for the user alone.
TEST_F(SettingsStoreTest, firstWriteMakesTheMissingFoldersForTheUserAlone) {
    const fs::path config = m_dir.path() / "config";
    const std::string path = (config / "korvid" / "Korvid.ini").string();
    // The second argument lets a write create missing folders. Without it, a missing folder makes
    // the write fail, as the failed-write test expects.
    const SettingsStore store(path, true);

    EXPECT_TRUE(store.Load().periods.empty());
    EXPECT_FALSE(fs::exists(config)) << "a load makes nothing";

    const SettingsWriteResult result = store.StorePeriod(0, kNights);
    ASSERT_FALSE(result) << result->reason;
    EXPECT_EQ(fs::status(config).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(config / "korvid").permissions(), fs::perms::owner_all);
    EXPECT_EQ(DisplayTexts(store.Load().periods), DisplayTexts({kNights}));

    // An existing folder keeps its own permissions.
    fs::permissions(config / "korvid", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // With the file gone, the next write has to create it again, this time in a folder that
    // already exists.
    fs::remove(path);
    EXPECT_FALSE(store.StoreUsePeriods(true));
    EXPECT_EQ(fs::status(config / "korvid").permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// The folder korvid would have to be made inside config, which is a plain file, so creating
// folders fails. This must come back as a write result with a reason, and the file in the way must
// keep its content.
TEST_F(SettingsStoreTest, aFileWhereTheFolderShouldBeFailsTheWriteWithAReason) {
    m_dir.Write("config", "not a folder");
    const SettingsWriteResult result =
        SettingsStore((m_dir.path() / "config" / "korvid" / "Korvid.ini").string(), true).StoreUsePeriods(true);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->reason.empty());
    EXPECT_EQ(test::ReadFileBytes((m_dir.path() / "config").string()), "not a folder");
}

} // namespace
} // namespace korvid
