/*
 * Turns day numbers and kilobyte sums into the Russian texts shown on and around the charts. Dates
 * are cut from the core's day key and amounts go through MegabytesText or SummaryLine, so the
 * formatting of figures stays with the core.
 */
#include "ChartTexts.h"

#include "MegabytesText.h"

namespace korvid::ui {

namespace {

QString Mb(std::int64_t kb) {
    return QString::fromStdString(MegabytesText(kb));
}

} // namespace

QString DayAxisLabel(CalendarDay day, bool withYear) {
    // The key is "YYYY.MM.DD".
    const QString key = QString::fromStdString(DayKeyOf(day));
    // In "2012.03.15" the day starts at 8, the month at 5 and the year's last two digits at 2.
    const QString dayAndMonth = key.mid(8, 2) + QLatin1Char('.') + key.mid(5, 2);
    return withYear ? dayAndMonth + QLatin1Char('.') + key.mid(2, 2) : dayAndMonth;
}

QString DayTitle(CalendarDay day) {
    return QString::fromStdString(DayKeyOf(day));
}

QString HoverText(const QString& title, std::int64_t limitedKb, std::int64_t unlimitedKb) {
    // One call fills all markers at once, so a "%" in the title is not taken for a marker.
    return QStringLiteral("%1: с лимитом %2, без лимита %3").arg(title, Mb(limitedKb), Mb(unlimitedKb));
}

QString DayChartTitle(const DaySeries& series) {
    // Returns early, since front() and back() below need at least one row.
    if (series.rows.empty())
        return QStringLiteral("По дням: в отчёте нет дней");
    QString title =
        QStringLiteral("По дням: %1 - %2").arg(DayTitle(series.rows.front().day), DayTitle(series.rows.back().day));
    // Both additions are independent, and a title may carry one, both or neither.
    if (series.daysLeftOut > 0) {
        title += QStringLiteral(" (ещё %1 дн. раньше не показаны: с лимитом %2, без лимита %3)")
                     .arg(series.daysLeftOut)
                     .arg(Mb(series.limitedKbLeftOut), Mb(series.unlimitedKbLeftOut));
    }
    if (series.limitedKbWithoutDate != 0 || series.unlimitedKbWithoutDate != 0) {
        title += QStringLiteral(" (без даты: с лимитом %1, без лимита %2)")
                     .arg(Mb(series.limitedKbWithoutDate), Mb(series.unlimitedKbWithoutDate));
    }
    return title;
}

QString WithoutHourText(const TrafficTotals& totals) {
    // The caller hides the line when this text is empty.
    if (totals.limitedKbWithoutHour == 0 && totals.unlimitedKbWithoutHour == 0)
        return {};
    return QStringLiteral("Не показано по часам (записи без времени или со временем вне 00:00–23:59): "
                          "с лимитом %1, без лимита %2")
        .arg(Mb(totals.limitedKbWithoutHour), Mb(totals.unlimitedKbWithoutHour));
}

QString SumsText(const TrafficTotals& totals) {
    return QStringLiteral("%1;   %2;   %3")
        .arg(QString::fromStdString(SummaryLine("Трафик с лимитом", totals.limitedKb)),
             QString::fromStdString(SummaryLine("Трафик без лимита", totals.unlimitedKb)),
             QString::fromStdString(SummaryLine("Сумма", totals.TotalKb())));
}

} // namespace korvid::ui
