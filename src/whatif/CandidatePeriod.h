// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"
#include "periods/PeriodEditorRules.h"
#include "report/DayKey.h"

#include <optional>
#include <string_view>
#include <variant>

namespace korvid {

// Why a candidate text is no period to try.
enum class CandidateRefusal {
    Unreadable,  // not the stored form of a period
    UnknownKind, // neither Турбо-кнопка (0) nor Турбо-ночи (1)
};

// A candidate period in its stored form ("1;01.10.2026,30.11.2026;01:00,07:00"), held to what the
// period editor would accept: a known kind, real dates in order and times of day in order. A
// period the editor refuses contains nothing, and trying it would only ever say that it moves
// nothing.
std::variant<Period, CandidateRefusal, PeriodRefusal> ReadCandidatePeriod(std::string_view text);

// The night window from `fromHour`:00 to `toHour`:00 on every day from `firstDay` to `lastDay`:
// a Турбо-ночи period as the editor would store it.
Period NightPeriod(CalendarDay firstDay, CalendarDay lastDay, int fromHour, int toHour);

} // namespace korvid
