// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/PeriodEditor.h"

#include "ui/period/PeriodDialog.h"

namespace korvid::ui {

namespace {

PeriodEditor::Answer& TestAnswer() {
    static PeriodEditor::Answer answer;
    return answer;
}

} // namespace

bool PeriodEditor::edit(QWidget* parent, Period& period) {
    if (const Answer& answer = TestAnswer())
        return answer(period);
    PeriodDialog dialog(&period, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PeriodEditor::answerForTests(Answer answer) {
    TestAnswer() = std::move(answer);
}

} // namespace korvid::ui
