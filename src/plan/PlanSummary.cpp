#include "PlanSummary.h"

#include "CrtPrint.h"
#include "DayNumber.h"
#include "MegabytesText.h"
#include "WideInteger.h"

namespace korvid {

namespace {

// "14.05", or "01.05 - 13.05" for more than one day.
std::string DaysText(CalendarDay first, CalendarDay last) {
    const auto dayMonth = [](CalendarDay day) {
        const std::optional<CalendarDate> date = DateOfDayNumber(day);
        if (!date)
            return std::string();
        return crt::ZeroPadded(static_cast<std::uint32_t>(date->day), 2) + "." +
               crt::ZeroPadded(static_cast<std::uint32_t>(date->month), 2);
    };
    return first == last ? dayMonth(first) : dayMonth(first) + " - " + dayMonth(last);
}

} // namespace

std::int64_t UsedPercent(std::int64_t usedKb, std::int64_t limitKb) {
    if (limitKb <= 0)
        return 0;
    // A tiny allowance can be passed by more percent than 64 bits hold.
    return SaturatedToInt64(FloorDivide(WideInteger(usedKb) * 200 + limitKb, WideInteger(limitKb) * 2));
}

std::vector<std::string> PlanSummaryLines(const PlanForecast& forecast) {
    std::vector<std::string> lines;
    lines.push_back("Расчётный период: " + DayKeyOf(forecast.period.start) + " - " + DayKeyOf(forecast.period.end) +
                    " (день " + std::to_string(forecast.elapsedDays) + " из " + std::to_string(forecast.period.Days()) +
                    ")");
    if (!forecast.StartIsCovered())
        lines.push_back("Данных за " + DaysText(forecast.period.start, forecast.coveredStart - 1) +
                        " нет: израсходовано не меньше, прогноз по среднему за " +
                        DaysText(forecast.coveredStart, forecast.lastDay));
    lines.push_back("Израсходовано: " + MegabytesText(forecast.usedKb) + " из " + MegabytesText(forecast.limitKb) +
                    " (" + std::to_string(UsedPercent(forecast.usedKb, forecast.limitKb)) + "%)");
    lines.push_back("Осталось: " + MegabytesText(forecast.leftKb));
    lines.push_back("Прогноз на конец периода: " + MegabytesText(forecast.forecastKb));
    if (forecast.usedKb >= forecast.limitKb && forecast.runsOut)
        lines.push_back("Лимит исчерпан: " + DayKeyOf(*forecast.runsOut));
    // Only with days not seen: what was seen is below the allowance, but at its average the days
    // before it would have used the allowance up already. Whether they did is not known.
    else if (forecast.runsOut && *forecast.runsOut < forecast.lastDay)
        lines.push_back("Лимит, вероятно, уже исчерпан (при таком среднем расходе — около " +
                        DayKeyOf(*forecast.runsOut) + "; расход за дни без данных неизвестен)");
    else if (forecast.runsOut)
        lines.push_back("Лимит закончится: " + DayKeyOf(*forecast.runsOut) + " (при нынешнем расходе)");
    else
        lines.push_back("Лимита хватит до конца периода (" + DayKeyOf(forecast.period.end) + ")");
    if (forecast.limitedKbWithoutDate != 0)
        lines.push_back("Не учтено (записи без даты): " + MegabytesText(forecast.limitedKbWithoutDate));
    return lines;
}

} // namespace korvid
