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

std::string DateText(const SYSTEMTIME& time) {
    return ZeroPadded(time.wDay, 2) + "." + ZeroPadded(time.wMonth, 2) + "." + ZeroPadded(time.wYear, 4);
}

std::string TimeText(const SYSTEMTIME& time) {
    return ZeroPadded(time.wHour, 2) + ":" + ZeroPadded(time.wMinute, 2);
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
    // A minus sign wraps a number far past its field ("-1" reads as 4294967295), and the record would
    // then be stored as a text that no longer reads back: the next renumbering after a deletion would
    // lose it and every period after it. Such a text counts as unreadable.
    for (std::size_t i = 0; i < n.size(); ++i) {
        const bool isYear = i == 3 || i == 6;
        if (n[i] > (isYear ? 9999u : 99u))
            return false;
    }
    auto low16 = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
    period.kind = static_cast<PeriodKind>(static_cast<std::uint8_t>(n[0]));
    period.dateTime1.wDay = low16(n[1]);
    period.dateTime1.wMonth = low16(n[2]);
    period.dateTime1.wYear = low16(n[3]);
    period.dateTime2.wDay = low16(n[4]);
    period.dateTime2.wMonth = low16(n[5]);
    period.dateTime2.wYear = low16(n[6]);
    period.dateTime1.wHour = low16(n[7]);
    period.dateTime1.wMinute = low16(n[8]);
    period.dateTime2.wHour = low16(n[9]);
    period.dateTime2.wMinute = low16(n[10]);
    return true;
}

} // namespace korvid
