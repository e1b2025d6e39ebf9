#pragma once

#include "Period.h"
#include "PeriodEditorRules.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class CPeriodDlg;
}

namespace korvid::ui {

class SpinButton;

// The period editor: kind, date 1 with time 1, date 2 with time 2 of one period.
//
// It shows the record handed to it and writes the user's values back into that same record when
// OK is pressed, before checking them; exec() gives Accepted only after an OK whose checks pass.
// A refused OK leaves its values in the record, so a caller hands the editor a working copy and
// keeps it only when the editor is accepted.
class CPeriodDlg : public QDialog {
    Q_OBJECT

public:
    // `period` must outlive the dialog; the dialog neither copies nor frees it.
    explicit CPeriodDlg(Period* period, QWidget* parent = nullptr);
    ~CPeriodDlg() override;

private slots:
    void OnOK();
    void OnCopyDate();
    void OnCopyDatePlusDay();
    void OnNightPreset();

private:
    void OnInitDialog();
    void AttachTimeField(SpinButton* spin, QLineEdit* edit, int last, int value);
    void FillTime2(Time2Fill fill);
    std::optional<PeriodKind> SelectedKind() const;

    std::unique_ptr<::Ui::CPeriodDlg> m_ui;
    Period* m_period;
};

} // namespace korvid::ui
