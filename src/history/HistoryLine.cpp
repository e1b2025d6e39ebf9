#include "HistoryLine.h"

#include "HistoryPlan.h"

namespace korvid {

std::string HistoryErrorMessage(const HistoryError& error) {
    const std::string file = "«" + error.path + "»";
    switch (error.kind) {
    case HistoryError::Kind::NotAHistory:
        return file + " — не файл истории Korvid; он оставлен как есть (" + error.reason + ")";
    case HistoryError::Kind::Damaged:
        return "файл истории " + file + " повреждён; он оставлен как есть (" + error.reason + ")";
    case HistoryError::Kind::TooNew:
        return "файл истории " + file + " записан более новой версией Korvid (" + error.reason + ")";
    case HistoryError::Kind::ReportUnreadable:
        return "не удалось прочитать отчёт " + file + ": " + error.reason;
    case HistoryError::Kind::Unavailable:
        break;
    }
    return "нет доступа к файлу истории " + file + ": " + error.reason;
}

std::string HistoryLineText(bool keepHistory, const HistoryReading* reading,
                            const std::optional<HistoryError>& lastAddError) {
    if (!keepHistory)
        return "История отчётов не хранится.";
    std::string line;
    if (!reading) {
        line = "История: читается...";
    } else if (reading->error) {
        line = "История недоступна: " + HistoryErrorMessage(*reading->error) + ".";
    } else if (reading->reports.empty()) {
        line = "История пуста.";
    } else {
        line = "История: " + ReportCountText(static_cast<std::int64_t>(reading->reports.size()));
        if (const std::optional<CoveredSpan> span = HistorySpanOf(reading->reports))
            line += ", " + DayKeyOf(span->first) + " - " + DayKeyOf(span->last);
        else
            line += ", в них нет дней с датой";
        line += ".";
    }
    if (lastAddError)
        line += " Последний отчёт не добавлен: " + HistoryErrorMessage(*lastAddError) + ".";
    return line;
}

} // namespace korvid
