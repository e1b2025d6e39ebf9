// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryLine.h"

#include "support/CalendarDayOf.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;

// Sets only the span and leaves the other fields at their defaults, since the expected lines below
// state just the count and the days.
RecordedReport Recorded(const char* first, const char* last) {
    RecordedReport report;
    report.span = CoveredSpan{Day(first), Day(last)};
    return report;
}

TEST(HistoryLine, saysHowManyReportsOverWhichDaysAndWhyTheLastAddFailed) {
    HistoryReading three;
    // Out of order and overlapping on purpose. The line must take the earliest first day, from the
    // second report, and the latest last day, from the third: 2012.01.15 - 2012.03.04.
    three.reports = {Recorded("2012.02.01", "2012.02.29"), Recorded("2012.01.15", "2012.02.10"),
                     Recorded("2012.03.01", "2012.03.04")};
    HistoryReading one;
    one.reports = {Recorded("2012.03.01", "2012.03.04")};
    HistoryReading undated;
    // Reports without a span still count, but give no range to show.
    undated.reports = {RecordedReport{}, RecordedReport{}};
    HistoryReading empty;
    HistoryReading unreadable;
    unreadable.error = HistoryError{HistoryError::Kind::NotAHistory, "/h/x.sqlite", "no application id"};
    HistoryReading damaged;
    damaged.error = HistoryError{HistoryError::Kind::Damaged, "/h/history.sqlite", "file is not a database"};
    // Equal to the reading's own error, so the line must state it once. `addFailed` names the same
    // file but differs in kind, so it is added as a second sentence.
    const HistoryError damagedAdd = *damaged.error;
    const HistoryError addFailed{HistoryError::Kind::Unavailable, "/h/history.sqlite", "disk I/O error"};
    const HistoryError busy{HistoryError::Kind::Busy, "/h/history.sqlite", "database is locked"};

    struct Case {
        const char* name;
        bool keep;
        // Null stands for a history not read yet; no snapshot is made for it.
        const HistoryReading* reading;
        std::optional<HistoryError> addError;
        const char* line;
        // Full paths, of which the line shows only the file names, extension included. Left out by
        // the cases where nothing waits.
        std::vector<std::string> waiting = {};
    };
    // The counts 1, 2 and 3 also check the Russian noun, which changes from «отчёт» to «отчёта».
    // The last case sets a reading, an add error and a waiting report, and with keeping off none
    // of them may appear.
    const Case cases[] = {
        {"three reports", true, &three, std::nullopt, "История: 3 отчёта, 2012.01.15 - 2012.03.04."},
        {"one report", true, &one, std::nullopt, "История: 1 отчёт, 2012.03.01 - 2012.03.04."},
        {"reports without a dated day", true, &undated, std::nullopt, "История: 2 отчёта, в них нет дней с датой."},
        {"empty", true, &empty, std::nullopt, "История пуста."},
        {"not read yet", true, nullptr, std::nullopt, "История: читается..."},
        {"not a history", true, &unreadable, std::nullopt,
         "История недоступна: «/h/x.sqlite» — не файл истории Korvid; он оставлен как есть."},
        // Once, in the window's language: not again for the add it refused, nor with the database's
        // own words.
        {"damaged, and the add refused for it", true, &damaged, damagedAdd,
         "История недоступна: файл истории «/h/history.sqlite» повреждён; он оставлен как есть."},
        {"damaged, and the add failed otherwise", true, &damaged, addFailed,
         "История недоступна: файл истории «/h/history.sqlite» повреждён; он оставлен как есть. Последний отчёт "
         "не добавлен: нет доступа к файлу истории «/h/history.sqlite»: disk I/O error."},
        {"the last add failed", true, &one, addFailed,
         "История: 1 отчёт, 2012.03.01 - 2012.03.04. Последний отчёт не добавлен: нет доступа к файлу истории "
         "«/h/history.sqlite»: disk I/O error."},
        {"reports wait",
         true,
         &one,
         busy,
         "История: 1 отчёт, 2012.03.01 - 2012.03.04. Последний отчёт не добавлен: файл истории "
         "«/h/history.sqlite» занят другой программой (database is locked). Ждут добавления в историю: "
         "«2012.03.05 - 2012.03.09.html», «april.htm».",
         {"/home/user/2012.03.05 - 2012.03.09.html", "/home/user/reports/april.htm"}},
        {"off", false, &three, addFailed, "История отчётов не хранится.", {"/home/user/april.htm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HistorySnapshot> snapshot;
        if (c.reading)
            snapshot = HistorySnapshot{0, false, c.addError, std::nullopt, *c.reading, c.waiting, std::nullopt, std::nullopt};
        // A null snapshot is passed when the case has no reading, which must give the "being read"
        // line and not the empty one.
        EXPECT_EQ(HistoryLineText(c.keep, snapshot ? &*snapshot : nullptr), c.line);
    }
}

// `HistoryErrorMessage` is checked by itself here, apart from the line built above.
TEST(HistoryLine, everyKindOfFailureNamesItsFile) {
    using Kind = HistoryError::Kind;
    // A kind added to the enum has to be added to this list by hand, or its message goes
    // unchecked.
    for (const Kind kind :
         {Kind::NotAHistory, Kind::Damaged, Kind::TooNew, Kind::Busy, Kind::Unavailable, Kind::ReportUnreadable}) {
        const std::string message = HistoryErrorMessage(HistoryError{kind, "/some/file", "why"});
        EXPECT_NE(message.find("«/some/file»"), std::string::npos) << message;
        // The detail must appear for each of these kinds, even Damaged and NotAHistory, whose
        // detail the history line above leaves out.
        EXPECT_NE(message.find("why"), std::string::npos) << message;
    }
}

} // namespace
} // namespace korvid
