// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartTexts.h"

#include "crt/CrtPrint.h"
#include "report/MegabytesText.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

namespace {

// The reader's wording of `source`, its %1.. filled in.
std::string Said(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    // The text is looked up first and its arguments filled in after, so the lookup key stays the
    // literal that QT_TRANSLATE_NOOP marks. The context here has to match the one in those marks,
    // or their translations would not be found.
    return text::WithArguments(text::TranslateResult("ChartTexts", source), arguments);
}

// "с лимитом 1.000 MB, без лимита 0.063 MB"
std::string BothSides(std::int64_t limitedKb, std::int64_t unlimitedKb) {
    return Said(QT_TRANSLATE_NOOP("ChartTexts", "с лимитом %1, без лимита %2"),
                {MegabytesText(limitedKb), MegabytesText(unlimitedKb)});
}

// What a bar of the day chart stands for, as its title begins.
std::string GroupingText(DayGrouping grouping) {
    // Days leaves the switch for the return after it, so a value that is none of the enumerators
    // reads as days too.
    switch (grouping) {
    case DayGrouping::Weeks:
        return Said(QT_TRANSLATE_NOOP("ChartTexts", "По неделям"));
    case DayGrouping::Months:
        return Said(QT_TRANSLATE_NOOP("ChartTexts", "По календарным месяцам"));
    case DayGrouping::Days:
        break;
    }
    return Said(QT_TRANSLATE_NOOP("ChartTexts", "По дням"));
}

} // namespace

std::string DayTitle(CalendarDay day) {
    return DayKeyOf(day);
}

std::string HourLabel(int hour) {
    // The cast needs an hour of 0 or more: -1 would become 4294967295 and be printed so.
    return crt::ZeroPadded(static_cast<std::uint32_t>(hour), 2);
}

std::string HourTitle(int hour) {
    return HourLabel(hour) + ":00–" + HourLabel(hour) + ":59";
}

std::string HoverText(std::string_view title, std::int64_t limitedKb, std::int64_t unlimitedKb) {
    // The title goes in front as it stands, untranslated. PeriodHoverText of the months chart
    // passes a span of days here and appends its own count of days to the result.
    return std::string(title) + ": " + BothSides(limitedKb, unlimitedKb);
}

std::string DayChartTitle(const DaySeries& series, DayGrouping grouping) {
    const std::string by = GroupingText(grouping);
    // Returns before front() and back(), which need at least one row. The two notes in brackets
    // further down are therefore never added to the title of an empty series.
    if (series.rows.empty())
        return Said(QT_TRANSLATE_NOOP("ChartTexts", "%1: в отчёте нет дней"), {by});
    //: %1 is what a bar stands for ("По дням"), %2 and %3 the first and the last day.
    std::string title = Said(QT_TRANSLATE_NOOP("ChartTexts", "%1: %2 - %3"),
                             {by, DayTitle(series.rows.front().day), DayTitle(series.rows.back().day)});
    // The number of days decides, not their traffic: days left out with nothing on either side are
    // still told, with two zero sums.
    if (series.daysLeftOut > 0) {
        title +=
            Said(QT_TRANSLATE_NOOP("ChartTexts", " (ещё %1 дн. раньше не показаны: %2)"),
                 {std::to_string(series.daysLeftOut), BothSides(series.limitedKbLeftOut, series.unlimitedKbLeftOut)});
    }
    // Each side is tested on its own, so traffic on one side is enough for the note. It follows
    // the note on the days left out when both apply, and each source text begins with its own
    // space because they are simply appended.
    if (series.limitedKbWithoutDate != 0 || series.unlimitedKbWithoutDate != 0)
        title += Said(QT_TRANSLATE_NOOP("ChartTexts", " (без даты: %1)"),
                      {BothSides(series.limitedKbWithoutDate, series.unlimitedKbWithoutDate)});
    return title;
}

std::string WithoutHourText(const TrafficTotals& totals) {
    // The empty text stands for "nothing to say"; a single side with traffic is enough to get the
    // line, and the other is then given as zero.
    if (totals.limitedKbWithoutHour == 0 && totals.unlimitedKbWithoutHour == 0)
        return {};
    return Said(QT_TRANSLATE_NOOP("ChartTexts",
                                  "Не показано по часам (записи без времени или со временем вне 00:00–23:59): %1"),
                {BothSides(totals.limitedKbWithoutHour, totals.unlimitedKbWithoutHour)});
}

std::string SumsText(const TrafficTotals& totals) {
    // A line too long for its place breaks between the sums only, never inside one.
    const auto whole = [](std::string sum) {
        std::string kept;
        // Going byte by byte is sound in UTF-8: the byte of a space never occurs inside a longer
        // character, so Cyrillic letters pass unchanged. Each space grows to two bytes, so "1.000
        // MB" goes from 8 bytes to 9. The spaces after the semicolons are joined on outside this
        // lambda and stay the places where the line may break.
        for (const char c : sum)
            kept += c == ' ' ? std::string(kNoBreakSpace) : std::string(1, c);
        return kept;
    };
    // The result text's own titles, as its translation gives them.
    return whole(SummaryLine(text::TranslateResult("TrafficTotals", "Трафик с лимитом"), totals.limitedKb)) + ";   " +
           whole(SummaryLine(text::TranslateResult("TrafficTotals", "Трафик без лимита"), totals.unlimitedKb)) +
           ";   " + whole(SummaryLine(text::TranslateResult("TrafficTotals", "Сумма"), totals.TotalKb()));
}

std::string PlanChartTitle(const BillingPeriod& period) {
    // The period's end is its last day, not the day after, so it is printed without taking one
    // off.
    return Said(QT_TRANSLATE_NOOP("ChartTexts", "Расчётный период: %1 - %2"),
                {DayTitle(period.start), DayTitle(period.end)});
}

std::string DayChartName(const DaySeries& series, DayGrouping grouping) {
    const std::string by = GroupingText(grouping);
    if (series.rows.empty())
        return Said(QT_TRANSLATE_NOOP("ChartTexts", "%1, в отчёте нет дней"), {by});
    // A source text of its own, without the colon of DayChartTitle, so the two are translated
    // apart. The amounts left out or without a date stay out of the name.
    return Said(QT_TRANSLATE_NOOP("ChartTexts", "%1 %2 - %3"),
                {by, DayTitle(series.rows.front().day), DayTitle(series.rows.back().day)});
}

std::string PlanChartName(const BillingPeriod& period) {
    return Said(QT_TRANSLATE_NOOP("ChartTexts", "Расчётный период %1 - %2"),
                {DayTitle(period.start), DayTitle(period.end)});
}

std::string PlanHoverText(CalendarDay day, const std::optional<PlanDayAmount>& amount, std::int64_t limitKb) {
    // No amount differs from an amount of zero: a day seen without traffic goes on to the wording
    // below, with 0 KB used.
    if (!amount)
        return Said(QT_TRANSLATE_NOOP("ChartTexts", "%1: нет данных"), {DayTitle(day)});
    // Two whole sentences rather than one with a word swapped in, so that each can be translated
    // in its own word order. Both take the same three arguments: day, amount and limit.
    return Said(amount->forecast ? QT_TRANSLATE_NOOP("ChartTexts", "%1: прогноз %2 из %3")
                                 : QT_TRANSLATE_NOOP("ChartTexts", "%1: израсходовано %2 из %3"),
                {DayTitle(day), MegabytesText(amount->kb), MegabytesText(limitKb)});
}

std::string ForecastMarkText(std::int64_t forecastKb) {
    return Said(QT_TRANSLATE_NOOP("ChartTexts", "прогноз: %1"), {MegabytesText(forecastKb)});
}

std::string LegendName(const char* name) {
    // The names are looked up under the context "ChartModel", which is why this goes past Said,
    // whose context is fixed to "ChartTexts".
    return text::TranslateResult("ChartModel", name);
}

} // namespace korvid
