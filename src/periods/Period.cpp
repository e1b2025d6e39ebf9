// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/Period.h"

namespace korvid {

Period DefaultPeriod() {
    Period period;
    period.kind = PeriodKind::TurboButton;
    period.dateTime1 = LocalTimeNow();
    period.dateTime2 = period.dateTime1;
    return period;
}

} // namespace korvid
