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
// It shows the period handed to it; exec() gives Accepted only after an OK whose checks pass, and
// only then is there an edited period. A refused OK shows why and changes nothing.
class PeriodDialog : public QDialog {
    Q_OBJECT

public:
    explicit PeriodDialog(const Period& period, QWidget* parent = nullptr);
    ~PeriodDialog() override;

    // The period as edited, once an OK has passed its checks; nothing before, or after Cancel.
    const std::optional<Period>& editedPeriod() const { return m_edited; }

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
    Period m_opened;
    std::optional<Period> m_edited;
};

} // namespace korvid::ui
