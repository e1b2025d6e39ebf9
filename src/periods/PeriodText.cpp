// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodText.h"

#include "crt/CrtPrint.h"
#include "crt/CrtScan.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

#include <array>

namespace korvid {

namespace {

using crt::ZeroPadded;

// Each number as "%02u" (or "%04u") of the file's 16-bit field prints it.
std::string Number(int value, int width) {
    return ZeroPadded(static_cast<std::uint16_t>(value), width);
}

std::string DateText(const Moment& moment) {
    return Number(moment.day, 2) + "." + Number(moment.month, 2) + "." + Number(moment.year, 4);
}

std::string TimeText(const Moment& moment) {
    return Number(moment.hour, 2) + ":" + Number(moment.minute, 2);
}

} // namespace

std::string PeriodDisplayText(const Period& period) {
    switch (period.kind) {
    case PeriodKind::TurboButton:
        return text::WithArguments(text::TranslateResult("PeriodText", "Турбо-кнопка %1 %2 - %3 %4"),
                                   {DateText(period.dateTime1), TimeText(period.dateTime1), DateText(period.dateTime2),
                                    TimeText(period.dateTime2)});
    case PeriodKind::TurboNights:
        return text::WithArguments(text::TranslateResult("PeriodText", "Турбо-ночи %1 - %2 | %3 - %4"),
                                   {DateText(period.dateTime1), DateText(period.dateTime2), TimeText(period.dateTime1),
                                    TimeText(period.dateTime2)});
    }
    return {};
}

std::string PeriodStoredText(const Period& period) {
    return std::to_string(static_cast<unsigned>(period.kind)) + ";" + DateText(period.dateTime1) + "," +
           DateText(period.dateTime2) + ";" + TimeText(period.dateTime1) + "," + TimeText(period.dateTime2);
}

bool ParseStoredPeriod(std::string_view text, Period& period) {
    std::array<std::uint32_t, 11> n{};
    static constexpr crt::UnsignedFormat kStoredFormat("%1u;%02u.%02u.%04u,%02u.%02u.%04u;%02u:%02u,%02u:%02u");
    if (crt::ScanUnsigned(text, kStoredFormat, n) != 11)
        return false;
    // A minus sign wraps a number far past its field ("-1" reads as 4294967295), and the period would
    // then be stored as a text that no longer reads back: the next renumbering after a deletion would
    // lose it and every period after it. Such a text counts as unreadable.
    for (std::size_t i = 0; i < n.size(); ++i) {
        const bool isYear = i == 3 || i == 6;
        if (n[i] > (isYear ? 9999u : 99u))
            return false;
    }
    auto number = [&n](std::size_t i) { return static_cast<int>(n[i]); };
    period.kind = static_cast<PeriodKind>(static_cast<std::uint8_t>(n[0]));
    period.dateTime1 = Moment{number(3), number(2), number(1), number(7), number(8)};
    period.dateTime2 = Moment{number(6), number(5), number(4), number(9), number(10)};
    return true;
}

} // namespace korvid
