// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/Period.h"

namespace korvid {

Period NewPeriod(const std::optional<CalendarDate>& shownLastDay, const Moment& now) {
    Moment start = now;
    if (shownLastDay) {
        start.year = static_cast<int>(shownLastDay->year);
        start.month = static_cast<int>(shownLastDay->month);
        start.day = static_cast<int>(shownLastDay->day);
    }
    return Period{start, start, PeriodKind::TurboButton};
}

Period DefaultPeriod() {
    return NewPeriod(std::nullopt, LocalMomentNow());
}

} // namespace korvid
