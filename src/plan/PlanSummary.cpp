// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanSummary.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"
#include "plan/WideInteger.h"
#include "report/MegabytesText.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

namespace {

// Turns a finished PlanForecast into translated text; nothing is computed here but the percentage.
// Each source text passes through Line, which looks it up in the "PlanSummary" context and fills
// %1, %2 and so on from the arguments in order, so the context in each QT_TRANSLATE_NOOP has to
// match. The arguments are views of temporaries that die once the calling expression ends, which
// is why Line returns a string of its own. PlanSummaryLines builds the whole block and reuses the
// three single-line functions, so a notice and the summary word them alike.
std::string Line(const char* source, std::initializer_list<std::string_view> arguments) {
    return text::WithArguments(text::TranslateResult("PlanSummary", source), arguments);
}

// "14.05", or "01.05 - 13.05" for more than one day.
std::string DaysText(CalendarDay first, CalendarDay last) {
    const auto dayMonth = [](CalendarDay day) {
        const std::optional<CalendarDate> date = DateOfDayNumber(day);
        // A day number without a calendar date becomes an empty text instead of failing the whole
        // line.
        if (!date)
            return std::string();
        return crt::ZeroPadded(static_cast<std::uint32_t>(date->day), 2) + "." +
               crt::ZeroPadded(static_cast<std::uint32_t>(date->month), 2);
    };
    return first == last ? dayMonth(first) : dayMonth(first) + " - " + dayMonth(last);
}

} // namespace

// Adding half the divisor before the floor division rounds halves up: 1 of 8 KB is (200 + 8) / 16
// = 13, for 12.5 %. So 100 can appear a little early: 996 of 1000 KB gives 200200 / 2000 = 100.
std::int64_t UsedPercent(std::int64_t usedKb, std::int64_t limitKb) {
    // FloorDivide needs a divisor above 0.
    if (limitKb <= 0)
        return 0;
    // A tiny allowance can be passed by more percent than 64 bits hold.
    return SaturatedToInt64(FloorDivide(WideInteger(usedKb) * 200 + limitKb, WideInteger(limitKb) * 2));
}

std::string PlanUsedLine(const PlanForecast& forecast) {
    return Line(QT_TRANSLATE_NOOP("PlanSummary", "Израсходовано: %1 из %2 (%3%)"),
                {MegabytesText(forecast.usedKb), MegabytesText(forecast.limitKb),
                 std::to_string(UsedPercent(forecast.usedKb, forecast.limitKb))});
}

std::string PlanForecastLine(const PlanForecast& forecast) {
    return Line(QT_TRANSLATE_NOOP("PlanSummary", "Прогноз на конец периода: %1"), {MegabytesText(forecast.forecastKb)});
}

// The order of the cases matters: an allowance really used up has to be caught before the
// past-date case, which would call it only likely.
std::string PlanRunsOutLine(const PlanForecast& forecast) {
    if (forecast.usedKb >= forecast.limitKb && forecast.runsOut)
        return Line(QT_TRANSLATE_NOOP("PlanSummary", "Лимит исчерпан: %1"), {DayKeyOf(*forecast.runsOut)});
    // Only with days not seen: what was seen is below the allowance, but at its average the days
    // before it would have used the allowance up already. Whether they did is not known.
    if (forecast.runsOut && *forecast.runsOut < forecast.lastDay)
        return Line(QT_TRANSLATE_NOOP("PlanSummary", "Лимит, вероятно, уже исчерпан (при таком среднем "
                                                     "расходе — около %1; расход за дни без данных неизвестен)"),
                    {DayKeyOf(*forecast.runsOut)});
    // Here the date is the last day seen or later, as the test above is strict.
    if (forecast.runsOut)
        return Line(QT_TRANSLATE_NOOP("PlanSummary", "Лимит закончится: %1 (при нынешнем расходе)"),
                    {DayKeyOf(*forecast.runsOut)});
    return Line(QT_TRANSLATE_NOOP("PlanSummary", "Лимита хватит до конца периода (%1)"),
                {DayKeyOf(forecast.period.end)});
}

std::vector<std::string> PlanSummaryLines(const PlanForecast& forecast) {
    // Five lines are always present; the three conditional ones bring the total to eight at most.
    std::vector<std::string> lines;
    lines.push_back(Line(QT_TRANSLATE_NOOP("PlanSummary", "Расчётный период: %1 - %2 (день %3 из %4)"),
                         {DayKeyOf(forecast.period.start), DayKeyOf(forecast.period.end),
                          std::to_string(forecast.elapsedDays), std::to_string(forecast.period.Days())}));
    // Coverage starting on the 14th of a period that began on the 1st gives "01.05 - 13.05" as the
    // unseen days, hence the - 1.
    if (!forecast.StartIsCovered())
        lines.push_back(Line(
            QT_TRANSLATE_NOOP("PlanSummary", "Данных за %1 нет: израсходовано не меньше, прогноз по среднему за %2"),
            {DaysText(forecast.period.start, forecast.coveredStart - 1),
             DaysText(forecast.coveredStart, forecast.lastDay)}));
    lines.push_back(PlanUsedLine(forecast));
    lines.push_back(Line(QT_TRANSLATE_NOOP("PlanSummary", "Осталось: %1"), {MegabytesText(forecast.leftKb)}));
    lines.push_back(PlanForecastLine(forecast));
    // What the days not seen add makes the day it runs out come sooner than what is left suggests.
    if (const std::optional<UnseenDays> unseen = UnseenDaysAtAverage(forecast))
        lines.push_back(
            Line(QT_TRANSLATE_NOOP("PlanSummary", "Дни без данных (%1) посчитаны по среднему расходу %2 в "
                                                  "день: около %3 сверх израсходованного"),
                 {DaysText(unseen->first, unseen->last), MegabytesText(unseen->dailyKb), MegabytesText(unseen->kb)}));
    lines.push_back(PlanRunsOutLine(forecast));
    if (forecast.limitedKbWithoutDate != 0)
        lines.push_back(Line(QT_TRANSLATE_NOOP("PlanSummary", "Не учтено (записи без даты): %1"),
                             {MegabytesText(forecast.limitedKbWithoutDate)}));
    return lines;
}

} // namespace korvid
