#include "ChartTexts.h"

#include "CrtPrint.h"
#include "MegabytesText.h"

namespace korvid {

namespace {

// "с лимитом 1.000 MB, без лимита 0.063 MB"
std::string BothSides(std::int64_t limitedKb, std::int64_t unlimitedKb) {
    return "с лимитом " + MegabytesText(limitedKb) + ", без лимита " + MegabytesText(unlimitedKb);
}

} // namespace

std::string DayTitle(CalendarDay day) {
    return DayKeyOf(day);
}

std::string HourLabel(int hour) {
    return crt::ZeroPadded(static_cast<std::uint32_t>(hour), 2);
}

std::string HourTitle(int hour) {
    return HourLabel(hour) + ":00–" + HourLabel(hour) + ":59";
}

std::string HoverText(std::string_view title, std::int64_t limitedKb, std::int64_t unlimitedKb) {
    return std::string(title) + ": " + BothSides(limitedKb, unlimitedKb);
}

std::string DayChartTitle(const DaySeries& series) {
    if (series.rows.empty())
        return "По дням: в отчёте нет дней";
    std::string title = "По дням: " + DayTitle(series.rows.front().day) + " - " + DayTitle(series.rows.back().day);
    if (series.daysLeftOut > 0) {
        title += " (ещё " + std::to_string(series.daysLeftOut) +
                 " дн. раньше не показаны: " + BothSides(series.limitedKbLeftOut, series.unlimitedKbLeftOut) + ")";
    }
    if (series.limitedKbWithoutDate != 0 || series.unlimitedKbWithoutDate != 0)
        title += " (без даты: " + BothSides(series.limitedKbWithoutDate, series.unlimitedKbWithoutDate) + ")";
    return title;
}

std::string WithoutHourText(const TrafficTotals& totals) {
    if (totals.limitedKbWithoutHour == 0 && totals.unlimitedKbWithoutHour == 0)
        return {};
    return "Не показано по часам (записи без времени или со временем вне 00:00–23:59): " +
           BothSides(totals.limitedKbWithoutHour, totals.unlimitedKbWithoutHour);
}

std::string SumsText(const TrafficTotals& totals) {
    // A line too long for its place breaks between the sums only, never inside one.
    const auto whole = [](std::string sum) {
        std::string kept;
        for (const char c : sum)
            kept += c == ' ' ? std::string(kNoBreakSpace) : std::string(1, c);
        return kept;
    };
    return whole(SummaryLine("Трафик с лимитом", totals.limitedKb)) + ";   " +
           whole(SummaryLine("Трафик без лимита", totals.unlimitedKb)) + ";   " +
           whole(SummaryLine("Сумма", totals.TotalKb()));
}

std::string PlanChartTitle(const BillingPeriod& period) {
    return "Расчётный период: " + DayTitle(period.start) + " - " + DayTitle(period.end);
}

std::string DayChartName(const DaySeries& series) {
    if (series.rows.empty())
        return "По дням, в отчёте нет дней";
    return "По дням " + DayTitle(series.rows.front().day) + " - " + DayTitle(series.rows.back().day);
}

std::string PlanChartName(const BillingPeriod& period) {
    return "Расчётный период " + DayTitle(period.start) + " - " + DayTitle(period.end);
}

std::string PlanHoverText(CalendarDay day, const std::optional<PlanDayAmount>& amount, std::int64_t limitKb) {
    if (!amount)
        return DayTitle(day) + ": нет данных";
    return DayTitle(day) + (amount->forecast ? ": прогноз " : ": израсходовано ") + MegabytesText(amount->kb) + " из " +
           MegabytesText(limitKb);
}

std::string ForecastMarkText(std::int64_t forecastKb) {
    return "прогноз: " + MegabytesText(forecastKb);
}

} // namespace korvid
