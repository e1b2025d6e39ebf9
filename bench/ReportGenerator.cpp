#include "ReportGenerator.h"

#include <cstdio>
#include <string>

namespace korvid::bench {

namespace {

constexpr const char* kHeader =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
    "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
    "<title>Детализация счёта</title>\r\n</head>\r\n<body>\r\n"
    "<table width=\"100%\" border=\"0\">\r\n<tr><td class=\"logo\">Личный кабинет абонента</td></tr>\r\n"
    "<tr><td>\r\n  <table>\r\n    <tr><td>Абонент:</td><td>Иванов Иван Иванович</td></tr>\r\n"
    "    <tr><td>Номер:</td><td>+7 900 000-00-00</td></tr>\r\n  </table>\r\n</td></tr>\r\n</table>\r\n"
    "<table class=\"details\" cellspacing=\"0\">\r\n"
    "<tr><th>Дата</th><th>Время</th><th>Услуга</th><th>Номер / APN</th><th>Объём, Кбайт</th>"
    "<th>Стоимость, руб.</th></tr>\r\n";

constexpr const char* kFooter = "</table>\r\n</body>\r\n</html>\r\n";

// A small fixed generator, so that the same seed always gives the same report.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    std::uint32_t Next(std::uint32_t bound) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % bound;
    }

private:
    std::uint32_t m_state;
};

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

} // namespace

void WriteReport(std::ostream& out, std::uint64_t targetBytes, std::uint32_t seed) {
    Random random(seed);
    std::uint64_t written = 0;
    auto put = [&](const std::string& text) {
        out << text;
        written += text.size();
    };
    put(kHeader);
    // A report of any size covers at most about a year, as a real one does: a larger report has more
    // sessions a day, not more days (which would also make the totals, not the scan, grow).
    constexpr std::uint64_t kRowBytes = 160;
    constexpr std::uint64_t kDaysInAYear = 365;
    const std::uint64_t denseSessions = targetBytes / (kRowBytes * kDaysInAYear);
    int year = 2012, month = 1, day = 1;
    char row[512];
    while (written < targetBytes) {
        const int sessions =
            denseSessions > 35 ? static_cast<int>(denseSessions) : 5 + static_cast<int>(random.Next(30));
        for (int i = 0; i < sessions; ++i) {
            const int minute = static_cast<int>(static_cast<std::int64_t>(i) * 1440 / sessions);
            const int second = static_cast<int>(random.Next(60));
            int length;
            if (random.Next(10) == 0) {
                length = std::snprintf(row, sizeof row,
                                       "<tr><td>%02d.%02d.%04d</td><td>%02d:%02d:%02d</td><td>SMS исходящее</td>"
                                       "<td>+7 900 000-00-%02d</td><td align=\"right\">&nbsp;</td>"
                                       "<td align=\"right\">1.50</td></tr>\r\n",
                                       day, month, year, minute / 60, minute % 60, second,
                                       static_cast<int>(random.Next(100)));
            } else {
                length = std::snprintf(row, sizeof row,
                                       "<tr><td>%02d.%02d.%04d</td><td>%02d:%02d:%02d</td><td>Передача данных</td>"
                                       "<td>internet</td><td align=\"right\">%u KB</td>"
                                       "<td align=\"right\">0.00</td></tr>\r\n",
                                       day, month, year, minute / 60, minute % 60, second, random.Next(200000));
            }
            put(std::string(row, static_cast<std::size_t>(length)));
        }
        if (++day > DaysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    put(kFooter);
}

} // namespace korvid::bench
