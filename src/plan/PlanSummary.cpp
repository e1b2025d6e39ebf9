#include "PlanSummary.h"

#include "MegabytesText.h"
#include "WideInteger.h"

namespace korvid {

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
    lines.push_back("Израсходовано: " + MegabytesText(forecast.usedKb) + " из " + MegabytesText(forecast.limitKb) +
                    " (" + std::to_string(UsedPercent(forecast.usedKb, forecast.limitKb)) + "%)");
    lines.push_back("Осталось: " + MegabytesText(forecast.leftKb));
    lines.push_back("Прогноз на конец периода: " + MegabytesText(forecast.forecastKb));
    if (forecast.usedKb >= forecast.limitKb && forecast.runsOut)
        lines.push_back("Лимит исчерпан: " + DayKeyOf(*forecast.runsOut));
    else if (forecast.runsOut)
        lines.push_back("Лимит закончится: " + DayKeyOf(*forecast.runsOut) + " (при нынешнем расходе)");
    else
        lines.push_back("Лимита хватит до конца периода (" + DayKeyOf(forecast.period.end) + ")");
    if (forecast.limitedKbWithoutDate != 0)
        lines.push_back("Не учтено (записи без даты): " + MegabytesText(forecast.limitedKbWithoutDate));
    return lines;
}

} // namespace korvid
