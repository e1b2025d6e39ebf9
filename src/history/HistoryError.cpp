// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryError.h"

#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

// Turns the kind of an error into one translated sentence, with the path as %1 and the reason as
// %2. Each kind returns its own sentence except Unavailable, which leaves the switch for the last
// one.
std::string HistoryError::Text() const {
    const auto said = [this](const char* source) {
        // The context must be the one in the QT_TRANSLATE_NOOP marks below, or the lookup would
        // not find their translations.
        return text::WithArguments(text::Translate("HistoryError", source), {path, reason});
    };
    // Without a default case, a compiler that checks enum switches can report a Kind added without
    // a sentence.
    switch (kind) {
    case Kind::NotAHistory:
        return said(QT_TRANSLATE_NOOP("HistoryError", "«%1» — не файл истории Korvid (%2); он оставлен как есть"));
    case Kind::Damaged:
        return said(QT_TRANSLATE_NOOP("HistoryError", "файл истории %1 повреждён (%2); он оставлен как есть"));
    case Kind::TooNew:
        return said(QT_TRANSLATE_NOOP("HistoryError",
                                      "файл истории %1 записан более новой версией Korvid (%2); он оставлен "
                                      "как есть"));
    case Kind::Busy:
        return said(
            QT_TRANSLATE_NOOP("HistoryError", "файл истории %1 занят другой программой (%2); он оставлен как есть"));
    case Kind::ReportUnreadable:
        return said(QT_TRANSLATE_NOOP("HistoryError", "не удалось прочитать отчёт %1: %2"));
    case Kind::Unavailable:
        break;
    }
    return said(QT_TRANSLATE_NOOP("HistoryError", "нет доступа к файлу истории %1: %2"));
}

} // namespace korvid
