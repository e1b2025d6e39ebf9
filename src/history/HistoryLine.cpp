// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryLine.h"

#include "plan/HistoryPlan.h"
#include "report/ReportFileName.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

namespace {

// The reader's wording of `source`, its %1.. filled in.
std::string Said(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, under which the
    // translations are filed.
    return text::WithArguments(text::TranslateResult("HistoryLine", source), arguments);
}

// Why the history cannot be read, for the line. A file that is damaged or no history at all is
// said so without the database's own reason, which is in English and says no more.
std::string UnreadableText(const HistoryError& error) {
    // The two kinds named here use the path alone; the others keep their reason through
    // HistoryErrorMessage.
    switch (error.kind) {
    case HistoryError::Kind::NotAHistory:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "История недоступна: «%1» — не файл истории Korvid; "
                                                     "он оставлен как есть."),
                    {error.path});
    case HistoryError::Kind::Damaged:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "История недоступна: файл истории «%1» повреждён; "
                                                     "он оставлен как есть."),
                    {error.path});
    default:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "История недоступна: %1."), {HistoryErrorMessage(error)});
    }
}

// The last add failed for what the line already says of the history.
bool SaidAlready(const HistoryError& addError, const HistoryReading* reading) {
    // The reason is not compared: two errors of one kind on one path count as the same even if
    // their reasons differ. Without a reading, or with one that succeeded, the add's error is
    // still to be told.
    return reading && reading->error && reading->error->kind == addError.kind && reading->error->path == addError.path;
}

} // namespace

// The messages end without a full stop, because the callers here set them inside a sentence that
// brings its own.
std::string HistoryErrorMessage(const HistoryError& error) {
    // Holds views into `error`, not copies. The list is a named local so that its array lives
    // until the return that uses it.
    const std::initializer_list<std::string_view> fileAndReason{error.path, error.reason};
    switch (error.kind) {
    case HistoryError::Kind::NotAHistory:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "«%1» — не файл истории Korvid; он оставлен как есть (%2)"),
                    fileAndReason);
    case HistoryError::Kind::Damaged:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "файл истории «%1» повреждён; он оставлен как есть (%2)"),
                    fileAndReason);
    case HistoryError::Kind::TooNew:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "файл истории «%1» записан более новой версией Korvid (%2)"),
                    fileAndReason);
    case HistoryError::Kind::Busy:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "файл истории «%1» занят другой программой (%2)"), fileAndReason);
    case HistoryError::Kind::ReportUnreadable:
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "не удалось прочитать отчёт «%1»: %2"), fileAndReason);
    case HistoryError::Kind::Unavailable:
        break;
    }
    return Said(QT_TRANSLATE_NOOP("HistoryLine", "нет доступа к файлу истории «%1»: %2"), fileAndReason);
}

// Builds the line in two steps: one sentence for the state of the history, then up to two more for
// a failed add and for waiting reports. A null snapshot means the history is still being read.
// With `keepHistory` false the snapshot is ignored altogether, its errors and waiting reports
// included.
std::string HistoryLineText(bool keepHistory, const HistorySnapshot* snapshot) {
    if (!keepHistory)
        return Said(QT_TRANSLATE_NOOP("HistoryLine", "История отчётов не хранится."));
    std::string line;
    const HistoryReading* reading = snapshot ? &snapshot->reading : nullptr;
    if (!reading) {
        line = Said(QT_TRANSLATE_NOOP("HistoryLine", "История: читается..."));
    } else if (reading->error) {
        // Tested before the report list, so that a failed reading is not announced as an empty
        // history.
        line = UnreadableText(*reading->error);
    } else if (reading->reports.empty()) {
        line = Said(QT_TRANSLATE_NOOP("HistoryLine", "История пуста."));
    } else {
        const std::string reports = ReportCountText(static_cast<std::int64_t>(reading->reports.size()));
        // Reports can be recorded without a single dated day; there is then no span, and the line
        // gives their number alone.
        if (const std::optional<CoveredSpan> span = HistorySpanOf(reading->reports))
            line = Said(QT_TRANSLATE_NOOP("HistoryLine", "История: %1, %2 - %3."),
                        {reports, DayKeyOf(span->first), DayKeyOf(span->last)});
        else
            line = Said(QT_TRANSLATE_NOOP("HistoryLine", "История: %1, в них нет дней с датой."), {reports});
    }
    // A damaged file that fails both the reading and the add is thus mentioned once. The appended
    // sentences start with a space, as they follow a finished one.
    if (snapshot && snapshot->lastAddError && !SaidAlready(*snapshot->lastAddError, reading))
        line += Said(QT_TRANSLATE_NOOP("HistoryLine", " Последний отчёт не добавлен: %1."),
                     {HistoryErrorMessage(*snapshot->lastAddError)});
    if (snapshot && !snapshot->waitingReports.empty()) {
        std::string names;
        // Each name gets its own quotes and a comma only from the second on: two names a and b
        // become «a», «b».
        for (const std::string& report : snapshot->waitingReports)
            names += (names.empty() ? "«" : ", «") + FileNamePart(report) + "»";
        line += Said(QT_TRANSLATE_NOOP("HistoryLine", " Ждут добавления в историю: %1."), {names});
    }
    return line;
}

} // namespace korvid
