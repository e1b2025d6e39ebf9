#include "DayLabel.h"

#include <string_view>

namespace korvid {

namespace {

// Up to `count` characters of `text` from `from`; nothing past its end.
std::string Part(std::string_view text, std::size_t from, std::size_t count) {
    return from < text.size() ? std::string(text.substr(from, count)) : std::string();
}

} // namespace

std::string DayLabel(CalendarDay day, bool withYear) {
    // The key is "YYYY.MM.DD".
    const std::string key = DayKeyOf(day);
    const std::string dayAndMonth = Part(key, 8, 2) + '.' + Part(key, 5, 2);
    return withYear ? dayAndMonth + '.' + Part(key, 2, 2) : dayAndMonth;
}

bool CrossesYear(CalendarDay first, CalendarDay last) {
    return Part(DayKeyOf(first), 0, 4) != Part(DayKeyOf(last), 0, 4);
}

} // namespace korvid
