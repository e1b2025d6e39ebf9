// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/period/PeriodDialog.h"

#include "ui_PeriodDialog.h"

#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/common/DialogUnits.h"
#include "ui/seams/MessageBox.h"

#include <QPushButton>
#include <QRegularExpressionValidator>

namespace korvid::ui {

PeriodDialog::PeriodDialog(const Period& period, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::PeriodDialog>()), m_opened(period) {
    InstallAccessibleInterfaces();
    m_ui->setupUi(this);
    // The form places its controls in dialog units, as the original template did.
    DialogUnits::placeForm(this);
    setFixedSize(size());

    connect(m_ui->okButton, &QPushButton::clicked, this, &PeriodDialog::onOkClicked);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->copyDateButton, &QPushButton::clicked, this, &PeriodDialog::onCopyDateClicked);
    connect(m_ui->copyPlus1DayButton, &QPushButton::clicked, this, &PeriodDialog::onCopyDatePlusDayClicked);
    connect(m_ui->copyTimeButton, &QPushButton::clicked, this, [this] { fillTime2(Time2Fill::Copy); });
    connect(m_ui->copyPlus2HoursButton, &QPushButton::clicked, this, [this] { fillTime2(Time2Fill::Plus2Hours); });
    connect(m_ui->copyPlus6HoursButton, &QPushButton::clicked, this, [this] { fillTime2(Time2Fill::Plus6Hours); });
    connect(m_ui->copyPlus20MinutesButton, &QPushButton::clicked, this,
            [this] { fillTime2(Time2Fill::Plus20Minutes); });
    connect(m_ui->nightPresetButton, &QPushButton::clicked, this, &PeriodDialog::onNightPresetClicked);

    showPeriod();
}

PeriodDialog::~PeriodDialog() = default;

void PeriodDialog::showPeriod() {
    const Period& period = m_opened;
    // A date a picker cannot show (only a hand-edited settings file holds one) leaves it on today.
    m_ui->date1Picker->setCalendarDate(DateOf(period.dateTime1));
    m_ui->date2Picker->setCalendarDate(DateOf(period.dateTime2));

    attachTimeField(m_ui->hour1Spin, m_ui->hour1Edit, kLastHour, period.dateTime1.hour);
    attachTimeField(m_ui->minute1Spin, m_ui->minute1Edit, kLastMinute, period.dateTime1.minute);
    attachTimeField(m_ui->hour2Spin, m_ui->hour2Edit, kLastHour, period.dateTime2.hour);
    attachTimeField(m_ui->minute2Spin, m_ui->minute2Edit, kLastMinute, period.dateTime2.minute);

    // A kind other than the two known ones opens with neither button selected.
    if (period.kind == PeriodKind::TurboButton)
        m_ui->turboButtonRadio->setChecked(true);
    else if (period.kind == PeriodKind::TurboNights)
        m_ui->turboNightsRadio->setChecked(true);
}

void PeriodDialog::attachTimeField(SpinButton* spin, QLineEdit* edit, int last, int value) {
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
    spin->setBuddy(edit);
    spin->setMaximum(last);
    spin->setPosition(value);
    // The field shows the period's value as it is, even one out of range, which then reads invalid.
    edit->setText(QString::fromStdString(TimeFieldText(value)));
}

std::optional<PeriodKind> PeriodDialog::selectedKind() const {
    if (m_ui->turboButtonRadio->isChecked())
        return PeriodKind::TurboButton;
    if (m_ui->turboNightsRadio->isChecked())
        return PeriodKind::TurboNights;
    return std::nullopt;
}

void PeriodDialog::onOkClicked() {
    EditedPeriod edited;
    edited.kind = selectedKind();
    edited.date1 = m_ui->date1Picker->calendarDate();
    edited.date2 = m_ui->date2Picker->calendarDate();
    edited.hour1 = m_ui->hour1Spin->read();
    edited.minute1 = m_ui->minute1Spin->read();
    edited.hour2 = m_ui->hour2Spin->read();
    edited.minute2 = m_ui->minute2Spin->read();
    if (const std::optional<PeriodRefusal> refusal = CheckEditedPeriod(edited)) {
        MessageBox::show(this, QString::fromStdString(RefusalMessage(*refusal)));
        return;
    }
    m_edited = EditedPeriodValue(edited, m_opened.kind);
    accept();
}

void PeriodDialog::onCopyDateClicked() {
    m_ui->date2Picker->setCalendarDate(m_ui->date1Picker->calendarDate());
}

void PeriodDialog::onCopyDatePlusDayClicked() {
    // At the last date the picker can show there is no next day to show: date 2 stays as it is.
    const std::optional<CalendarDate> next = NextDay(m_ui->date1Picker->calendarDate());
    if (next && m_ui->date2Picker->canShow(*next))
        m_ui->date2Picker->setCalendarDate(*next);
}

void PeriodDialog::fillTime2(Time2Fill fill) {
    // A time 1 that does not read as a clock time gives nothing to fill from; time 2 stays as it
    // is, and OK names the field at fault.
    const std::optional<ClockTime> time1 = ReadClockTime(m_ui->hour1Spin->read(), m_ui->minute1Spin->read());
    if (!time1)
        return;
    const ClockTime time2 = korvid::FillTime2(fill, *time1);
    m_ui->hour2Spin->setPosition(time2.hour);
    m_ui->minute2Spin->setPosition(time2.minute);
}

void PeriodDialog::onNightPresetClicked() {
    m_ui->hour1Spin->setPosition(kNightWindowStart.hour);
    m_ui->minute1Spin->setPosition(kNightWindowStart.minute);
    m_ui->hour2Spin->setPosition(kNightWindowEnd.hour);
    m_ui->minute2Spin->setPosition(kNightWindowEnd.minute);
}

} // namespace korvid::ui
