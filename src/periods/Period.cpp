// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/Period.h"

namespace korvid {

Period DefaultPeriod() {
    const Moment now = LocalMomentNow();
    return Period{now, now, PeriodKind::TurboButton};
}

} // namespace korvid
