// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"
#include "periods/PeriodEditorRules.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class PeriodDialog;
}

namespace korvid::ui {

class SpinButton;

// The period editor: kind, date 1 with time 1, date 2 with time 2 of one period.
//
// It shows the record handed to it and writes the user's values back into that same record when
// OK is pressed, before checking them; exec() gives Accepted only after an OK whose checks pass.
// A refused OK leaves its values in the record, so a caller hands the editor a working copy and
// keeps it only when the editor is accepted.
class PeriodDialog : public QDialog {
    Q_OBJECT

public:
    // `period` must outlive the dialog; the dialog neither copies nor frees it.
    explicit PeriodDialog(Period* period, QWidget* parent = nullptr);
    ~PeriodDialog() override;

private slots:
    void onOkClicked();
    void onCopyDateClicked();
    void onCopyDatePlusDayClicked();
    void onNightPresetClicked();

private:
    void showPeriod();
    void attachTimeField(SpinButton* spin, QLineEdit* edit, int last, int value);
    void fillTime2(Time2Fill fill);
    std::optional<PeriodKind> selectedKind() const;

    std::unique_ptr<::Ui::PeriodDialog> m_ui;
    Period* m_period;
};

} // namespace korvid::ui
