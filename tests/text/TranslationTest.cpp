// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextArguments.h"
#include "text/Translation.h"

#include <gtest/gtest.h>

#include <cstring>

using korvid::text::InstallTranslation;
using korvid::text::TextRole;
using korvid::text::Translate;
using korvid::text::TranslateResult;
using korvid::text::WithArguments;

namespace {

// Knows one text of one context, as a catalogue would.
std::string English(const char* context, const char* source) {
    // Both parts must match, and strcmp compares the characters because equal literals need not
    // share an address. ("Other", "Сумма") therefore misses although the source is known.
    if (std::strcmp(context, "Test") == 0 && std::strcmp(source, "Сумма") == 0)
        return "Total";
    // An empty string stands for "not known here"; the tests below expect the source text back in
    // that case.
    return {};
}

class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The installed functions belong to no fixture object and would outlast the test, so both
        // roles are cleared for the next one.
        InstallTranslation(TextRole::Message, nullptr);
        InstallTranslation(TextRole::Result, nullptr);
    }
};

} // namespace

TEST_F(TranslationTest, textsStayAsWrittenWithoutATranslation) {
    EXPECT_EQ(Translate("Test", "Сумма"), "Сумма");
    EXPECT_EQ(TranslateResult("Test", "Сумма"), "Сумма");
}

TEST_F(TranslationTest, eachRoleFollowsOnlyItsOwnTranslation) {
    InstallTranslation(TextRole::Message, English);

    EXPECT_EQ(Translate("Test", "Сумма"), "Total");
    EXPECT_EQ(TranslateResult("Test", "Сумма"), "Сумма");

    InstallTranslation(TextRole::Result, English);
    // Only one role is cleared while the other stays set, the mirror image of the first half, so
    // neither role can be reading the other's function.
    InstallTranslation(TextRole::Message, nullptr);

    EXPECT_EQ(Translate("Test", "Сумма"), "Сумма");
    EXPECT_EQ(TranslateResult("Test", "Сумма"), "Total");
}

// Covers two separate misses: a known context with an unknown source, and a known source under an
// unknown context.
TEST_F(TranslationTest, aTextTheTranslationLacksOrAnotherContextStaysAsWritten) {
    InstallTranslation(TextRole::Result, English);

    EXPECT_EQ(TranslateResult("Test", "Осталось"), "Осталось");
    EXPECT_EQ(TranslateResult("Other", "Сумма"), "Сумма");
}

TEST(TextArgumentsTest, placeholdersTakeTheirArgumentsInAnyOrder) {
    // Numbers pick arguments by position in the list, not by order in the text: "%2 days of %1"
    // with {"31", "3"} takes "3" first and gives "3 days of 31".
    const std::pair<std::string, std::string> cases[] = {
        {WithArguments("день %1 из %2", {"3", "31"}), "день 3 из 31"},
        {WithArguments("%2 days of %1", {"31", "3"}), "3 days of 31"},
        {WithArguments("%1%1", {"a"}), "aa"},
        // An argument is put in as it is, even when it holds a placeholder itself.
        {WithArguments("файл «%1» и %2", {"%2.htm", "x"}), "файл «%2.htm» и x"},
        // No argument for it, a "%" before no digit, %0 and a "%" at the end stay.
        {WithArguments("%1 %3", {"a"}), "a %3"},
        {WithArguments("100% и %0 и %", {"a"}), "100% и %0 и %"},
        {WithArguments("", {"a"}), ""},
    };
    for (const auto& [filled, expected] : cases)
        EXPECT_EQ(filled, expected);
}
