#include "DayLabel.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

CalendarDay Day(const char* key) {
    return CalendarDayOfKey(key).value();
}

TEST(DayLabel, dayAndMonthWithTheYearsLastTwoDigitsWhenAsked) {
    EXPECT_EQ(DayLabel(Day("2012.03.15"), false), "15.03");
    EXPECT_EQ(DayLabel(Day("2012.03.15"), true), "15.03.12");
    EXPECT_EQ(DayLabel(Day("2009.11.01"), true), "01.11.09");
}

TEST(DayLabel, crossesAYearOnlyWhenTheYearsDiffer) {
    EXPECT_TRUE(CrossesYear(Day("2011.12.31"), Day("2012.01.01")));
    EXPECT_FALSE(CrossesYear(Day("2012.01.01"), Day("2012.12.31")));
    EXPECT_FALSE(CrossesYear(Day("2012.03.15"), Day("2012.03.15")));
}

} // namespace
} // namespace korvid
