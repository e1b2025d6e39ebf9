// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/FieldValidator.h"

namespace korvid::ui {

// Passes the text to the supplied check and answers a refusal with Intermediate, so no text is
// ever Invalid.
FieldValidator::FieldValidator(Check check, QObject* parent) : QValidator(parent), m_check(std::move(check)) {}

QValidator::State FieldValidator::validate(QString& text, int& /*position*/) const {
    return m_check(text) ? Intermediate : Acceptable;
}

} // namespace korvid::ui
