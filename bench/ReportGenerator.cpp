// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ReportGenerator.h"

#include <array>
#include <cstdio>
#include <string>

namespace korvid::bench {

namespace {

// Writes an HTML call-detail report of a requested size from a seeded random sequence. WriteReport
// puts the header, then a batch of rows for day after day, built by TidyRow or by MixedRow, then
// the footer, and counts bytes as it goes to know when to stop. One Random serves the whole run,
// so an added, dropped or moved draw changes the text that follows it. Repeated entries in the
// choice tables act as weights for Pick.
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
    // Unsigned arithmetic wraps here, which spreads small seeds over the 32 bits. Seed 0 starts at
    // state 1; a zero state would map to itself under the shifts and xors in Next.
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // A xorshift step and then a remainder, so the result lies in 0 to bound - 1 and bound must
    // not be zero. From state 1 the three steps give 8193, 8193 and 270369, so Next(100) returns
    // 69.
    std::uint32_t Next(std::uint32_t bound) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % bound;
    }
    // True in `percent` cases out of a hundred.
    bool Percent(std::uint32_t percent) { return Next(100) < percent; }
    template <std::size_t N> const char* Pick(const std::array<const char*, N>& choices) {
        return choices[Next(static_cast<std::uint32_t>(N))];
    }

private:
    std::uint32_t m_state;
};

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month runs from 1 to 12 and indexes the table directly, so another value would read outside
// it. February 2012 gives 29, February 2013 gives 28.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

struct Date {
    int year;
    int month;
    int day;

    // Carries into month and year: 28.02.2012 becomes 29.02.2012, and 31.12.2012 becomes
    // 01.01.2013.
    void Advance() {
        if (++day > DaysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
};

// The values pass through C variable arguments, so each must match its conversion and a
// std::string cannot be passed. The finished text must stay below 512 bytes: snprintf returns the
// full length even when it cuts the text, and that length sizes the string.
std::string Format(const char* format, auto... values) {
    char text[512];
    const int length = std::snprintf(text, sizeof text, format, values...);
    return std::string(text, static_cast<std::size_t>(length));
}

// Takes three draws whichever row comes out: the second, the kind, then the last digits or the
// volume. The minute counts from midnight, so 185 prints as 03:05.
std::string TidyRow(Random& random, const Date& date, int minute) {
    const int second = static_cast<int>(random.Next(60));
    if (random.Next(10) == 0)
        return Format("<tr><td>%02d.%02d.%04d</td><td>%02d:%02d:%02d</td><td>SMS исходящее</td>"
                      "<td>+7 900 000-00-%02d</td><td align=\"right\">&nbsp;</td>"
                      "<td align=\"right\">1.50</td></tr>\r\n",
                      date.day, date.month, date.year, minute / 60, minute % 60, second,
                      static_cast<int>(random.Next(100)));
    return Format("<tr><td>%02d.%02d.%04d</td><td>%02d:%02d:%02d</td><td>Передача данных</td>"
                  "<td>internet</td><td align=\"right\">%u KB</td>"
                  "<td align=\"right\">0.00</td></tr>\r\n",
                  date.day, date.month, date.year, minute / 60, minute % 60, second, random.Next(200000));
}

// The pieces of a mixed row. Most cells open with a tag the scanner reads; some with one it skips.
class MixedRow {
public:
    explicit MixedRow(Random& random) : m_random(random) {}

    std::string Write(const Date& date, int minute) {
        // Assigns where the later steps append, which drops whatever the previous row left behind.
        m_row = m_random.Pick(kRowOpen);
        Cell(PlainOpen(), DateText(date), Close());
        Cell(PlainOpen(), TimeText(minute), Close());
        const bool data = !m_random.Percent(10);
        if (data) {
            // An open service cell swallows the APN cell, as a browser would not.
            Cell(PlainOpen(), m_random.Pick(kServices), m_random.Percent(5) ? std::string() : Close());
            Cell(PlainOpen(), m_random.Pick(kApns), Close());
            Cell(RightOpen(), VolumeText(), Close());
        } else {
            Cell(PlainOpen(), m_random.Pick(kVoiceServices), Close());
            Cell(PlainOpen(), Format("+7 9%02u 000-00-%02u", m_random.Next(100), m_random.Next(100)), Close());
            Cell(RightOpen(), "&nbsp;", Close());
        }
        // A cost cell left open runs on into the next row.
        Cell(RightOpen(), m_random.Pick(kCosts), m_random.Percent(3) ? std::string() : Close());
        m_row += m_random.Pick(kRowClose);
        // A member is not moved by a plain return, so without std::move the row would be copied.
        return std::move(m_row);
    }

private:
    static constexpr std::array kRowOpen = {"<tr>", "<TR>", "<tr class=\"odd\">", "<Tr>", "\r\n<tr>\r\n  "};
    static constexpr std::array kRowClose = {"</tr>\r\n", "</TR>\r\n", "\r\n</tr>\r\n", "</tr>", "</tr>\n"};
    static constexpr std::array kBetweenCells = {"", "", "", "\r\n  ", " ", "\n\t"};
    static constexpr std::array kPlainOpen = {"<td>", "<TD>", "<td>", "<Td>", "<tD>"};
    static constexpr std::array kRightOpen = {"<td align=\"right\">", "<TD ALIGN=\"RIGHT\">", "<td align=\"right\">",
                                              "<Td Align=\"Right\">"};
    // Opening tags the scanner does not read: their cells count for nothing.
    static constexpr std::array kOtherOpen = {"<TD ALIGN=RIGHT>", "<td align='right'>", "<td class='v'>",
                                              "<td align=\"right\" nowrap>", "<td class=\"num\">"};
    static constexpr std::array kClose = {"</td>", "</TD>", "</td>", "</Td>"};
    static constexpr std::array kInside = {" ", "\r\n      ", "\t", "\n"};
    // Some names hold digits, a unit or colons, so text that resembles a volume, a cost or a time
    // also turns up in the service column.
    static constexpr std::array kServices = {
        "Передача данных", "Передача данных", "GPRS-Internet",          "Интернет 3G",
        "Пакет 500 KB",    "Тариф 1.5",       "Вызов: +7 900 000-00-00"};
    static constexpr std::array kVoiceServices = {"SMS исходящее", "Исходящий вызов", "MMS"};
    static constexpr std::array kApns = {"internet", "internet", "internet.example.net", "wap", "3G:8"};
    static constexpr std::array kCosts = {"0.00", "0.00", "0.00", "1.50", "0,00", "<b>0.00</b>"};

    // An empty close leaves the cell open, and the gap added at the end then becomes part of its
    // content. Padding, in 15 percent of cells, is the same on both sides of the text.
    void Cell(const std::string& open, const std::string& text, const std::string& close) {
        m_row += open;
        if (m_random.Percent(15)) {
            const char* space = m_random.Pick(kInside);
            m_row += space + text + space;
        } else {
            m_row += text;
        }
        m_row += close;
        m_row += m_random.Pick(kBetweenCells);
    }

    // A row has four plain cells and two right-aligned ones, so at 3 and 8 percent about one row
    // in four (1 - 0.97^4 * 0.92^2) has at least one tag from kOtherOpen.
    std::string PlainOpen() { return m_random.Percent(3) ? m_random.Pick(kOtherOpen) : m_random.Pick(kPlainOpen); }
    std::string RightOpen() { return m_random.Percent(8) ? m_random.Pick(kOtherOpen) : m_random.Pick(kRightOpen); }
    std::string Close() { return m_random.Pick(kClose); }

    // The bounds on kind are cumulative, so each share is the difference from the bound before:
    // 80, 12, 3, 2, 2 and 1 percent. 5 March 2007 can come out as 05.03.2007, 5.3.2007, 05.03.07
    // or 05.03.
    std::string DateText(const Date& date) {
        const std::uint32_t kind = m_random.Next(100);
        if (kind < 80)
            return Format("%02d.%02d.%04d", date.day, date.month, date.year);
        if (kind < 92)
            return Format("%d.%d.%04d", date.day, date.month, date.year);
        if (kind < 95)
            return Format("%02d.%02d.%02d", date.day, date.month, date.year % 100);
        if (kind < 97)
            return Format("<b>%02d.%02d.%04d</b>", date.day, date.month, date.year);
        if (kind < 99)
            return Format("%02d.%02d", date.day, date.month);
        // The day is at least 41 and the month at least 13, so this is no real date: 5 March 2007
        // gives 45.15.2007.
        return Format("%02d.%02d.%04d", date.day + 40, date.month + 12, date.year);
    }

    std::string TimeText(int minute) {
        // Drawn before the form is chosen, so a time takes two draws even when it shows no
        // seconds.
        const int second = static_cast<int>(m_random.Next(60));
        const std::uint32_t kind = m_random.Next(100);
        if (kind < 70)
            return Format("%02d:%02d:%02d", minute / 60, minute % 60, second);
        if (kind < 88)
            return Format("%02d:%02d:%02d MSK", minute / 60, minute % 60, second);
        if (kind < 93)
            return Format("%d:%d:%d", minute / 60, minute % 60, second);
        if (kind < 96)
            return Format("<i>%02d:%02d:%02d</i>", minute / 60, minute % 60, second);
        if (kind < 98)
            return Format("%02d:%02d", minute / 60, minute % 60);
        // Both hour and minute leave their range: minute 185 gives 27:65.
        return Format("%02d:%02d:%02d", 24 + minute / 60, 60 + minute % 60, second);
    }

    std::string VolumeText() {
        const std::uint32_t kb = m_random.Next(200000);
        const std::uint32_t kind = m_random.Next(100);
        if (kind < 55)
            return Format("%u KB", kb);
        if (kind < 75)
            return Format("%u kb", kb);
        if (kind < 82)
            return Format("%u Kb", kb);
        if (kind < 88)
            return "0 KB";
        // The remainder can be 0, which prints as -0 KB.
        if (kind < 92)
            return Format("-%u KB", kb % 1000);
        if (kind < 95)
            return Format("<b>%u</b> KB", kb);
        // The last two digits become decimals: 123456 gives 1234.56 KB.
        if (kind < 97)
            return Format("%u.%02u KB", kb / 100, kb % 100);
        return Format("%u KB (%u)", kb, kb);
    }

    // The caller's generator, not a copy: it must outlive this object, and its state advances for
    // both.
    Random& m_random;
    std::string m_row;
};

} // namespace

void WriteReport(std::ostream& out, std::uint64_t targetBytes, std::uint32_t seed, ReportShape shape) {
    Random random(seed);
    MixedRow mixedRow(random);
    // Counts the bytes handed to the stream, header included, so the loop below ends even if the
    // stream has failed.
    std::uint64_t written = 0;
    auto put = [&](const std::string& text) {
        out << text;
        written += text.size();
    };
    put(kHeader);
    // A tidy report of any size covers at most about a year, as a real one does: a larger report has
    // more sessions a day, not more days. A mixed one spans several years, so new days come often.
    const bool mixed = shape == ReportShape::Mixed;
    // Estimated row lengths, used just to choose the sessions per day. For 32 MiB, tidy gives
    // 33554432 / (160 * 365) = 574 and mixed 33554432 / (230 * 2920) = 49.
    const std::uint64_t rowBytes = mixed ? 230 : 160;
    const std::uint64_t days = mixed ? 8 * 365 : 365;
    const std::uint64_t denseSessions = targetBytes / (rowBytes * days);
    Date date = mixed ? Date{2005, 1, 1} : Date{2012, 1, 1};
    Date previous = date;
    // Tested once a day, so the last day is written whole and the report runs somewhat past the
    // target. A target no longer than the header gives no rows.
    while (written < targetBytes) {
        const int sessions =
            denseSessions > 35 ? static_cast<int>(denseSessions) : 5 + static_cast<int>(random.Next(30));
        for (int i = 0; i < sessions; ++i) {
            // Spreads the sessions evenly from midnight and stays below 1440: with 574 sessions
            // the second falls on minute 2 and the last on 1437. The 64-bit product keeps large
            // counts from overflowing.
            const int minute = static_cast<int>(static_cast<std::int64_t>(i) * 1440 / sessions);
            // The draw of 40 is made for mixed reports alone. A row moved to the previous day gets
            // a time from 23:00 to 23:59; on the first day, previous is still that same day.
            if (!mixed)
                put(TidyRow(random, date, minute));
            else if (random.Next(40) == 0) // a session booked under the day before
                put(mixedRow.Write(previous, 1439 - minute % 60));
            else
                put(mixedRow.Write(date, minute));
        }
        // Must come before Advance, or previous would equal the new day.
        previous = date;
        date.Advance();
    }
    put(kFooter);
}

} // namespace korvid::bench
