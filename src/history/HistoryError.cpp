// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryError.h"

#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

std::string HistoryError::Text() const {
    const auto said = [this](const char* source) {
        return text::WithArguments(text::Translate("HistoryError", source), {path, reason});
    };
    switch (kind) {
    case Kind::NotAHistory:
        return said(QT_TRANSLATE_NOOP("HistoryError", "%1 is not a Korvid history (%2); it is left as it is"));
    case Kind::Damaged:
        return said(QT_TRANSLATE_NOOP("HistoryError", "the history %1 is damaged (%2); it is left as it is"));
    case Kind::TooNew:
        return said(QT_TRANSLATE_NOOP("HistoryError",
                                      "the history %1 was written by a later Korvid (%2); it is left as it is"));
    case Kind::ReportUnreadable:
        return said(QT_TRANSLATE_NOOP("HistoryError", "cannot read the report %1: %2"));
    case Kind::Unavailable:
        break;
    }
    return said(QT_TRANSLATE_NOOP("HistoryError", "cannot use the history %1: %2"));
}

} // namespace korvid
