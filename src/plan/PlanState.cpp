// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanState.h"

#include "plan/PlanSummary.h"
#include "plan/WideInteger.h"
#include "report/MegabytesText.h"
#include "text/CountForm.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

namespace {

// Grades a plan forecast as ok, warning or over, and words that state and the daily budget still
// available. PlanStateOf makes the decision and PlanStateText builds on it, so the words follow
// the same thresholds. DailyBudgetKb likewise feeds PlanBudgetLine. The names from PlanStateName
// are a separate, untranslated form that PlanStateOfName reads back.
std::string Line(const char* source, std::initializer_list<std::string_view> arguments) {
    return text::WithArguments(text::TranslateResult("PlanState", source), arguments);
}

// In 128 bits: an allowance near the 64-bit limit times a hundred does not fit 64.
bool ReachesWarnShare(const PlanForecast& forecast) {
    return WideInteger(forecast.usedKb) * 100 >= WideInteger(forecast.limitKb) * forecast.warnPercent;
}

} // namespace

PlanState PlanStateOf(const PlanForecast& forecast) {
    // Tested before the warning, whose conditions a used-up allowance can meet as well. Using
    // exactly the limit already counts as over.
    if (forecast.usedKb >= forecast.limitKb)
        return PlanState::Over;
    // Either condition is enough: with a limit of 1000 KB and a share of 80 percent, 800 KB used
    // warns whatever the forecast, and 300 KB used warns once the forecast is 1001 KB.
    if (ReachesWarnShare(forecast) || forecast.forecastKb > forecast.limitKb)
        return PlanState::Warning;
    return PlanState::Ok;
}

std::optional<std::int64_t> DailyBudgetKb(const PlanForecast& forecast) {
    // The last day itself is not counted as left: a period ending on the 31st with data up to the
    // 21st leaves 10 days.
    const std::int64_t daysLeft = forecast.period.end - forecast.lastDay;
    if (daysLeft <= 0)
        return std::nullopt;
    if (forecast.usedKb >= forecast.limitKb)
        return 0;
    // Division rounds down, so spending the budget daily stays within the limit: 1000 KB over 3
    // days gives 333.
    return forecast.leftKb / daysLeft;
}

std::string_view PlanStateName(PlanState state) {
    switch (state) {
    case PlanState::Warning:
        return "warning";
    case PlanState::Over:
        return "over";
    default:
        return "ok";
    }
}

std::optional<PlanState> PlanStateOfName(std::string_view name) {
    // Searching through PlanStateName keeps both directions in step. The match is exact, and a new
    // state must join this list to be read back.
    for (const PlanState state : {PlanState::Ok, PlanState::Warning, PlanState::Over}) {
        if (name == PlanStateName(state))
            return state;
    }
    return std::nullopt;
}

std::string PlanStateText(const PlanForecast& forecast) {
    const std::string percent = std::to_string(UsedPercent(forecast.usedKb, forecast.limitKb));
    switch (PlanStateOf(forecast)) {
    case PlanState::Over:
        return Line(QT_TRANSLATE_NOOP("PlanState", "Лимит исчерпан"), {});
    case PlanState::Warning:
        // Below the warning share it is the forecast that warns, and the words say so.
        if (!ReachesWarnShare(forecast))
            return Line(QT_TRANSLATE_NOOP("PlanState", "Внимание: израсходовано %1 % лимита, прогноз выше лимита"),
                        {percent});
        return Line(QT_TRANSLATE_NOOP("PlanState", "Внимание: израсходовано %1 % лимита"), {percent});
    default:
        return Line(QT_TRANSLATE_NOOP("PlanState", "В норме"), {});
    }
}

std::string PlanStateLine(const PlanForecast& forecast) {
    return Line(QT_TRANSLATE_NOOP("PlanState", "Состояние: %1"), {PlanStateText(forecast)});
}

std::string PlanBudgetLine(const PlanForecast& forecast) {
    const std::optional<std::int64_t> budget = DailyBudgetKb(forecast);
    // Empty means no days remain. A used-up allowance gives 0 instead and takes the per-day
    // wording below.
    if (!budget)
        return Line(QT_TRANSLATE_NOOP("PlanState", "Можно тратить: %1 до конца периода (последний день)"),
                    {MegabytesText(forecast.leftKb)});
    const std::int64_t days = forecast.period.end - forecast.lastDay;
    const char* form =
        text::CountForm(days, QT_TRANSLATE_NOOP("PlanState", "Можно тратить: %1 в день до конца периода (%2 день)"),
                        QT_TRANSLATE_NOOP("PlanState", "Можно тратить: %1 в день до конца периода (%2 дня)"),
                        QT_TRANSLATE_NOOP("PlanState", "Можно тратить: %1 в день до конца периода (%2 дней)"));
    return Line(form, {MegabytesText(*budget), std::to_string(days)});
}

std::vector<std::string> PlanStateLines(const PlanForecast& forecast) {
    return {PlanStateLine(forecast), PlanBudgetLine(forecast)};
}

} // namespace korvid
