// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

#include <functional>
#include <optional>

namespace korvid::ui {

// Lets a field hold whatever the user types and tells the field whether it is acceptable: text
// that a rule refuses stays as typed (the field then finishes no editing), so that nothing typed
// is ever turned into another value behind the user's back.
class FieldValidator : public QValidator {
    Q_OBJECT

public:
    // The reason `text` is refused, or none when it is acceptable.
    using Check = std::function<std::optional<QString>(const QString& text)>;

    FieldValidator(Check check, QObject* parent);

    State validate(QString& text, int& position) const override;
    std::optional<QString> problemOf(const QString& text) const { return m_check(text); }

private:
    Check m_check;
};

} // namespace korvid::ui
