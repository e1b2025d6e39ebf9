// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace korvid {
namespace {

using Edit = IniFile::Edit;

// Checks IniFile against fixture files and hand-made texts, mostly by comparing whole files byte
// for byte. Text tables list the values that reads must return, .ops files list writes and
// removals to replay on a starting file, and a table of single edits names the one piece of text
// that may change. The helpers below load and parse these fixtures; the tests then go through
// Read, Write, Remove and Text. The remaining tests cover edits that change nothing, refused
// input, bytes that are not text, and a new file.
const std::string kIniFixtures = std::string(KORVID_TEST_DATA_DIR) + "/ini/";

std::string Fixture(const std::string& name) {
    const std::string path = kIniFixtures + name;
    // A missing fixture is reported here with its path, which explains the failures that follow
    // from it.
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    return test::ReadFileBytes(path);
}

// A string literal with every byte, 0 bytes included.
template <std::size_t N> std::string Bytes(const char (&literal)[N]) {
    // N counts the terminating 0 byte, hence N - 1. Giving the length keeps the 0 bytes inside,
    // where building from a plain pointer would stop at the first one.
    return std::string(literal, N - 1);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits at \n only and drops it. A last line without a line break is still returned,
    // and a final \n adds no empty line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One operation of a fixture's .ops file: "set\tSECTION\tKEY\tVALUE" or "del\tSECTION\tKEY".
struct Operation {
    bool remove = false;
    std::string section;
    std::string key;
    // Stays empty for a removal, whose line has no fourth field.
    std::string value;
};

// Splits each line of an .ops file at its tabs and returns the operations in file order, which
// matters because they are replayed on one IniFile.
std::vector<Operation> Operations(const std::string& name) {
    std::vector<Operation> operations;
    for (const std::string& line : Lines(Fixture(name))) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        // What follows the last tab is a field too, even when empty: "set\tS\tK\t" gives four
        // fields, the last one an empty value. It also means that fields[0] exists for any line.
        fields.push_back(line.substr(start));
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns one.
        EXPECT_TRUE((fields[0] == "set" && fields.size() == 4) || (fields[0] == "del" && fields.size() == 3)) << line;
        operations.push_back({fields[0] == "del", fields[1], fields[2], fields.size() > 3 ? fields[3] : ""});
    }
    return operations;
}

// What a fixture's .txt says a read returns: "get [SECTION] [KEY] -> n=COUNT [VALUE]".
struct ExpectedRead {
    std::string section;
    std::string key;
    // 0 means that the read finds nothing; otherwise it is the length of the value in bytes.
    std::size_t count = 0;
    std::string value;
};

struct ReadTable {
    std::string iniName; // from "--- read back from NAME ---"
    std::vector<ExpectedRead> reads;
};

// Picks out of a .txt fixture the name of the .ini file and the expected reads. Lines of any other
// form are skipped, so the fixture may hold other text as well.
ReadTable ExpectedReads(const std::string& txtName) {
    ReadTable table;
    const std::string readBack = "--- read back from ";
    for (const std::string& line : Lines(Fixture(txtName))) {
        if (line.rfind(readBack, 0) == 0) {
            // The 4 stands for the closing " ---". For "--- read back from g.ini ---", 28
            // characters long, 28 - 19 - 4 = 5 leaves "g.ini".
            table.iniName = line.substr(readBack.size(), line.size() - readBack.size() - 4);
            continue;
        }
        if (line.rfind("get [", 0) != 0)
            continue;
        // Cuts off "get [". From "get [Periods] [Period0] -> n=1 [v]" this leaves "Periods]
        // [Period0] -> n=1 [v]", where sectionEnd is 7, keyEnd 17 and valueStart 25.
        const std::string rest = line.substr(5);
        const std::size_t sectionEnd = rest.find("] [");
        const std::size_t keyEnd = rest.find("] -> n=");
        // The search starts at keyEnd because the " [" between section and key would be found
        // first otherwise.
        const std::size_t valueStart = rest.find(" [", keyEnd);
        ExpectedRead read;
        read.section = rest.substr(0, sectionEnd);
        read.key = rest.substr(sectionEnd + 3, keyEnd - sectionEnd - 3);
        // The 7 is the length of "] -> n=", so in the example the number starts at 17 + 7 = 24 and
        // is 25 - 24 = 1 character long.
        read.count = std::stoul(rest.substr(keyEnd + 7, valueStart - keyEnd - 7));
        // The value runs from after " [" to just before the last character of the line, so it may
        // itself contain brackets. In the example it starts at 27 and has 29 - 25 - 3 = 1
        // character.
        read.value = rest.substr(valueStart + 2, rest.size() - valueStart - 3);
        table.reads.push_back(read);
    }
    return table;
}

// Files written and read by the Windows functions: every read must give what it gave there.
class IniFixtureReads : public ::testing::TestWithParam<const char*> {};

// Looks up each read listed in the fixture's table in the .ini file that the table names, and
// compares presence, value and length.
TEST_P(IniFixtureReads, readsEveryValueAsWindowsDid) {
    const ReadTable table = ExpectedReads(GetParam());
    // Without these two checks a table that failed to parse would leave the loop below empty and
    // the test would pass without checking a read.
    ASSERT_FALSE(table.iniName.empty());
    ASSERT_FALSE(table.reads.empty());
    const std::string bytes = Fixture(table.iniName);
    const IniFile ini(bytes);
    EXPECT_EQ(ini.Text(), bytes) << "parsing alone must keep every byte";
    for (const ExpectedRead& read : table.reads) {
        const auto value = ini.Read(read.section, read.key);
        if (read.count == 0) {
            // The message after << is evaluated only when the check fails, and then there is a
            // value to dereference.
            EXPECT_FALSE(value) << "[" << read.section << "] [" << read.key << "] gave " << *value;
        } else {
            // ASSERT stops the test here, since the next lines dereference the value.
            ASSERT_TRUE(value) << "[" << read.section << "] [" << read.key << "]";
            EXPECT_EQ(*value, read.value) << "[" << read.section << "] [" << read.key << "]";
            // Also compares with the count written in the table, which would reveal a value cut
            // wrongly out of the table line.
            EXPECT_EQ(value->size(), read.count);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IniFixtureReads,
                         ::testing::Values("a-switch-two-periods.txt", "b-three-then-change1.txt",
                                           "c-three-then-delete0.txt", "c2-delete-only-period.txt",
                                           "d-periods-before-settings.txt", "e1-remove-missing.txt",
                                           "f1-crlf.before.txt", "f2-lf-nofinal.before.txt", "f3-cr-only.before.txt",
                                           "f4-crlf-comment-last.before.txt", "g-odd-values.txt"));

// The same operations on the same starting file must give the bytes the Windows functions wrote.
struct WriteFixture {
    const char* ops;
    const char* before; // "" when the file did not exist
    const char* after;  // "" when no file is expected
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the parameter.
// Without it a failure would print the raw bytes of the struct, which are only pointers.
void PrintTo(const WriteFixture& fixture, std::ostream* out) {
    *out << fixture.ops;
}

class IniFixtureWrites : public ::testing::TestWithParam<WriteFixture> {};

// Replays all operations on one IniFile and compares just the final text, so each operation works
// on what the earlier ones left behind.
TEST_P(IniFixtureWrites, writesTheBytesWindowsWrote) {
    const WriteFixture& fixture = GetParam();
    // An empty name stands for a file that did not exist, and the IniFile then starts from empty
    // text.
    IniFile ini(*fixture.before ? Fixture(fixture.before) : std::string());
    for (const Operation& operation : Operations(fixture.ops)) {
        const Edit edit = operation.remove ? ini.Remove(operation.section, operation.key)
                                           : ini.Write(operation.section, operation.key, operation.value);
        // Unchanged is accepted as well, because some fixtures remove keys that are not there;
        // only a refusal is wrong.
        EXPECT_NE(edit, Edit::Refused) << operation.section << " " << operation.key;
    }
    // With no file expected, the text has to be empty, as after a removal from a missing file.
    EXPECT_EQ(ini.Text(), *fixture.after ? Fixture(fixture.after) : std::string());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IniFixtureWrites,
                         ::testing::Values(WriteFixture{"a-switch-two-periods.ops", "", "a-switch-two-periods.ini"},
                                           WriteFixture{"b-three-then-change1.ops", "", "b-three-then-change1.ini"},
                                           WriteFixture{"c-three-then-delete0.ops", "", "c-three-then-delete0.ini"},
                                           WriteFixture{"c2-delete-only-period.ops", "", "c2-delete-only-period.ini"},
                                           WriteFixture{"d-periods-before-settings.ops", "",
                                                        "d-periods-before-settings.ini"},
                                           WriteFixture{"e1-remove-missing.ops", "e1-remove-missing.before.ini",
                                                        "e1-remove-missing.after.ini"},
                                           WriteFixture{"e2-remove-from-missing-file.ops", "", ""},
                                           WriteFixture{"g-odd-values.ops", "", "g-odd-values.ini"}));

TEST(IniFile, removingOrRewritingWhatIsThereAlreadyIsNoChange) {
    IniFile ini(Fixture("e1-remove-missing.before.ini"));
    EXPECT_EQ(ini.Remove("Settings", "NoSuchKey"), Edit::Unchanged);
    EXPECT_EQ(ini.Remove("NoSuchSection", "Period0"), Edit::Unchanged);
    // Section and key are found regardless of letter case and of spaces around the key, so this is
    // the existing entry with its existing value, and its spelling in the file stays.
    EXPECT_EQ(ini.Write("settings", " isperiodsusing ", "1"), Edit::Unchanged);
    EXPECT_EQ(ini.Write("Periods", "Period0", "0;01.03.2012,01.03.2012;14:00,16:30"), Edit::Unchanged);
    EXPECT_EQ(ini.Text(), Fixture("e1-remove-missing.before.ini"));
}

// Hand-made files: an edit changes the one line it concerns (or adds one) and keeps every other
// byte. The expected text is the starting file with `from` replaced by `to`.
struct LineEdit {
    const char* file;
    bool remove;
    const char* section;
    const char* key;
    const char* value;
    // Empty when the edit must leave the file as it is; otherwise a text that occurs exactly once
    // in the file.
    std::string from;
    std::string to;
    // The result that Write or Remove has to report.
    Edit edit;
};

void PrintTo(const LineEdit& change, std::ostream* out) {
    *out << change.file << (change.remove ? ": remove [" : ": write [") << change.section << "] " << change.key;
}

class IniHandMadeEdits : public ::testing::TestWithParam<LineEdit> {};

// Builds the expected text by replacing from with to in the starting file, applies the one edit to
// an IniFile holding the same bytes, and compares both the reported result and the text.
TEST_P(IniHandMadeEdits, touchOnlyTheLineConcerned) {
    const LineEdit& change = GetParam();
    const std::string before = Fixture(change.file);
    std::string expected = before;
    // An empty from would be found at position 0, so it is handled apart and expects the text
    // unchanged.
    if (!change.from.empty()) {
        const std::size_t at = before.find(change.from);
        ASSERT_NE(at, std::string::npos) << change.from;
        // A second occurrence, even an overlapping one, would leave open which line the table row
        // means, so it stops the test.
        ASSERT_EQ(before.find(change.from, at + 1), std::string::npos) << "ambiguous: " << change.from;
        expected.replace(at, change.from.size(), change.to);
    }

    IniFile ini(before);
    const Edit edit =
        change.remove ? ini.Remove(change.section, change.key) : ini.Write(change.section, change.key, change.value);
    EXPECT_EQ(edit, change.edit);
    EXPECT_EQ(ini.Text(), expected);
    // Reading back makes sense only after a write that changed something: a removal leaves no
    // value, and an unchanged write may differ from the stored value by outer spaces.
    if (!change.remove && change.edit == Edit::Changed) {
        EXPECT_EQ(ini.Read(change.section, change.key), change.value);
    }
}

const char* const kF1 = "f1-crlf.before.ini";
const char* const kF2 = "f2-lf-nofinal.before.ini";
const char* const kF3 = "f3-cr-only.before.ini";
const char* const kF4 = "f4-crlf-comment-last.before.ini";

// Each row starts from the file afresh, so rows do not build on one another. In the Period1 row
// for the first file the old quotes disappear, as the whole value after the equals sign is
// replaced, not just the text inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    HandMade, IniHandMadeEdits,
    ::testing::Values(
        // A value is replaced where it stands; spacing and the file's spelling of the key stay.
        LineEdit{kF1, false, "Periods", "Period0", "1;02.03.2012,02.03.2012;10:00,11:00",
                 " Period0 = 0;01.03.2012,01.03.2012;14:00,16:30 \r\n",
                 " Period0 = 1;02.03.2012,02.03.2012;10:00,11:00 \r\n", Edit::Changed},
        LineEdit{kF1, false, "Settings", "IsPeriodsUsing", "0", "isperiodsusing=1\r\n", "isperiodsusing=0\r\n",
                 Edit::Changed},
        LineEdit{kF1, false, "Periods", "Period1", "x", "Period1=\"1;01.03.2012,31.03.2012;03:00,08:00\"\r\n",
                 "Period1=x\r\n", Edit::Changed},
        LineEdit{kF1, false, "Periods", "Empty", "e", "Empty=\r\n", "Empty=e\r\n", Edit::Changed},
        LineEdit{kF1, false, "Spaced Section", "K", "w", "k=v\r\n", "k=w\r\n", Edit::Changed},
        LineEdit{kF1, false, "Periods", "Period0", " 0;01.03.2012,01.03.2012;14:00,16:30", "", "", Edit::Unchanged},
        // A new key follows the last line of its section that is not blank, comments included; the
        // second section of the same name is not the one written.
        LineEdit{kF1, false, "periods", "NewKey", "v", ";Period9=commented out\r\n",
                 ";Period9=commented out\r\nNewKey=v\r\n", Edit::Changed},
        LineEdit{kF1, false, "Settings", "New", "1", "isperiodsusing=1\r\n", "isperiodsusing=1\r\nNew=1\r\n",
                 Edit::Changed},
        // Removal takes only the first of duplicate keys; a commented-out key is not a key.
        LineEdit{kF1, true, "Periods", "DUP", "", "Dup=first\r\n", "", Edit::Changed},
        LineEdit{kF1, true, "Periods", "Period9", "", "", "", Edit::Unchanged},
        LineEdit{kF1, true, "Periods", "LineWithoutEquals", "", "", "", Edit::Unchanged},
        // LF line ends and no final line break.
        LineEdit{kF2, false, "Periods", "Period2", "p2", "Period1=1;01.03.2012,31.03.2012;03:00,08:00",
                 "Period1=1;01.03.2012,31.03.2012;03:00,08:00\nPeriod2=p2\n", Edit::Changed},
        LineEdit{kF2, false, "Settings", "IsPeriodsUsing", "0", "IsPeriodsUsing = 1\n", "IsPeriodsUsing = 0\n",
                 Edit::Changed},
        LineEdit{kF2, false, "Settings", "Added", "a", "IsPeriodsUsing = 1\n", "IsPeriodsUsing = 1\nAdded=a\n",
                 Edit::Changed},
        LineEdit{kF2, false, "New", "k", "v", "Period1=1;01.03.2012,31.03.2012;03:00,08:00",
                 "Period1=1;01.03.2012,31.03.2012;03:00,08:00\n[New]\nk=v\n", Edit::Changed},
        LineEdit{kF2, true, "Periods", "Period1", "", "Period1=1;01.03.2012,31.03.2012;03:00,08:00", "", Edit::Changed},
        // CR line ends.
        LineEdit{kF3, false, "Settings", "Added", "a", "IsPeriodsUsing=1\r", "IsPeriodsUsing=1\rAdded=a\r",
                 Edit::Changed},
        LineEdit{kF3, false, "Periods", "Period0", "x", "Period0=0;01.03.2012,01.03.2012;14:00,16:30\r", "Period0=x\r",
                 Edit::Changed},
        // A last line without a line break gets one before anything is added after it.
        LineEdit{kF4, false, "Periods", "Period1", "p1", "; last line is a comment",
                 "; last line is a comment\r\nPeriod1=p1\r\n", Edit::Changed},
        LineEdit{kF4, false, "Settings", "IsPeriodsUsing", "1", "; last line is a comment",
                 "; last line is a comment\r\n[Settings]\r\nIsPeriodsUsing=1\r\n", Edit::Changed}));

TEST(IniFile, refusesNamesAndValuesThatWouldBreakTheLineForm) {
    struct Case {
        std::string section;
        std::string key;
        std::string value;
    };
    // Written as they stand, these would change the structure of the file: a line break in a value
    // could open a new section, "a=b" would read back as key a, and "[x]" would look like a
    // section header. A key of only spaces and tabs counts as empty.
    const Case cases[] = {
        {"Periods", "Period0", "a\r\n[Periods]\r\nPeriod0=b"},
        {"Periods", "Period0", "a\rb"},
        {"Periods", "Bad\nKey", "v"},
        {"Sec\r\n", "k", "v"},
        {"Periods", "", "v"},
        {"Periods", " \t ", "v"},
        {"Periods", "a=b", "v"},
        {"Periods", "[x]", "v"},
    };
    const std::string before = Fixture("a-switch-two-periods.ini");
    for (const Case& bad : cases) {
        // Each case gets a fresh IniFile, and the text is compared as well, since a refusal must
        // come before anything is changed.
        IniFile ini(before);
        EXPECT_EQ(ini.Write(bad.section, bad.key, bad.value), Edit::Refused) << bad.key;
        EXPECT_EQ(ini.Text(), before);
    }
}

// Whatever the bytes, reading answers without fault and writing keeps them.
TEST(IniFile, bytesThatAreNotTextReadAndEditSafely) {
    std::string everyByte;
    // Four rounds of 256 values give 1024 bytes, so the sequence also runs from byte 255 back to
    // 0.
    for (int round = 0; round < 4; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            everyByte += static_cast<char>(byte);
    }
    const std::string megabyte(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> period0; // what [Periods] Period0 reads
        bool appends;                       // the write of Period0 adds lines at the end
    };
    // For the megabyte value, Read is expected to return only its first 258 bytes, while Text
    // still keeps the full line. In the cases that append, no [Periods] section with a matching
    // key is recognised, so the write has to add lines after the existing bytes.
    const Case cases[] = {
        {"empty file", "", std::nullopt, true},
        {"one 0 byte", std::string(1, '\0'), std::nullopt, true},
        {"0 bytes only", std::string(4096, '\0'), std::nullopt, true},
        {"every byte value", everyByte, std::nullopt, true},
        {"a megabyte line", megabyte, std::nullopt, true},
        {"a megabyte of brackets", std::string(1 << 20, '['), std::nullopt, true},
        {"a megabyte of equals signs", std::string(1 << 20, '='), std::nullopt, true},
        {"line ends only", std::string(1000, '\r') + std::string(1000, '\n'), std::nullopt, true},
        {"a megabyte value", "[Periods]\r\nPeriod0=" + megabyte + "\r\n", std::string(258, 'x'), false},
        {"a 0 byte inside a value", Bytes("[Periods]\r\nPeriod0=a\0b\r\n"), Bytes("a\0b"), false},
        {"a 0 byte in a section name", Bytes("[Peri\0ods]\r\nPeriod0=a\r\n"), std::nullopt, true},
        {"an unclosed section", "[Periods\r\nPeriod0=a\r\n", std::nullopt, true},
        // Only spaces and tabs surround a name or a value; the other control characters are its own.
        {"a value between form feeds", "[Periods]\r\nPeriod0=\t \va\f \r\n", "\va\f", false},
        {"a key name after a vertical tab", "[Periods]\r\n\vPeriod0=a\r\n", std::nullopt, true},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        IniFile ini(bad.bytes);
        // Checked before any edit, so parsing is known to keep the bytes before writing is tested.
        EXPECT_EQ(ini.Text(), bad.bytes);
        EXPECT_EQ(ini.Read("Periods", "Period0"), bad.period0);
        EXPECT_FALSE(ini.Read("Settings", "IsPeriodsUsing"));

        EXPECT_EQ(ini.Write("Periods", "Period0", "v"), Edit::Changed);
        EXPECT_EQ(ini.Read("Periods", "Period0"), "v");
        // Where Period0 already exists its value is replaced in place, so the old text is no
        // longer a prefix of the new one and the check does not apply.
        if (bad.appends) {
            EXPECT_EQ(ini.Text().substr(0, bad.bytes.size()), bad.bytes);
        }
        // Parsing the text again shows that the value is found from the written bytes alone, not
        // just from the state that this IniFile holds.
        EXPECT_EQ(IniFile(ini.Text()).Read("Periods", "Period0"), "v");
    }
}

TEST(IniFile, aNewFileIsWrittenWithCrLfLineEnds) {
    // There is no existing line whose ending could be followed, so this shows the line end used by
    // default.
    IniFile ini;
    // Spaces around the section, the key and the value are all dropped before the line is written.
    EXPECT_EQ(ini.Write(" Periods ", " Period0 ", "  0;01.03.2012,01.03.2012;14:00,16:30  "), Edit::Changed);
    EXPECT_EQ(ini.Write("Settings", "IsPeriodsUsing", "1"), Edit::Changed);
    // The second section follows directly, without a blank line between them, and the last line
    // ends with a line break too.
    EXPECT_EQ(ini.Text(), "[Periods]\r\nPeriod0=0;01.03.2012,01.03.2012;14:00,16:30\r\n"
                          "[Settings]\r\nIsPeriodsUsing=1\r\n");
}

} // namespace
} // namespace korvid
