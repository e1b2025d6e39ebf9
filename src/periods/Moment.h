// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvid {

// A date with a time of day to the minute, as plain numbers: where a period starts or ends. They
// are kept as they were given: a hand-edited settings file may hold month 13 or hour 24, and such
// a moment is listed and stored as it stands, while it has no day number and so lies in no period.
struct Moment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    friend bool operator==(const Moment&, const Moment&) = default;
};

// The local date and time now, to the minute.
Moment LocalMomentNow();

} // namespace korvid
