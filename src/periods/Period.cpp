// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/Period.h"

namespace korvid {

// Builds the period a new entry starts from: start and end are the same moment, so it contains
// nothing until edited.
Period NewPeriod(const std::optional<CalendarDate>& shownLastDay, const Moment& now) {
    const Moment start = shownLastDay ? MomentAt(*shownLastDay, now.hour, now.minute) : now;
    return Period{start, start, PeriodKind::TurboButton};
}

Period DefaultPeriod() {
    return NewPeriod(std::nullopt, LocalMomentNow());
}

} // namespace korvid
