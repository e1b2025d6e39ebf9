// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/PeriodEditor.h"

#include "ui/period/PeriodDialog.h"

namespace korvid::ui {

namespace {

// Opens the period dialog modally and returns its result, unless a test has stored an answer
// function. That function sits in one static, which edit looks at first and answerForTests
// replaces.
PeriodEditor::Answer& TestAnswer() {
    static PeriodEditor::Answer answer;
    return answer;
}

} // namespace

std::optional<Period> PeriodEditor::edit(QWidget* parent, const Period& period) {
    if (const Answer& answer = TestAnswer())
        return answer(period);
    PeriodDialog dialog(period, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.editedPeriod();
}

void PeriodEditor::answerForTests(Answer answer) {
    TestAnswer() = std::move(answer);
}

} // namespace korvid::ui
