/*
 * Keeps the state behind the charts (the scan's totals, the plan and the latest history snapshot)
 * and rebuilds the picture when one of them changes. The slots and the two show methods update
 * that state first and then call redraw(), which builds a new ChartView from model(). Saving calls
 * model() too, so the file is drawn from the same state as the window. Changes to the settings are
 * drawn first and stored afterwards, while clearing the history is only requested by a signal.
 */
#include "ChartWindow.h"

#include "ChartImage.h"
#include "DisplayPath.h"
#include "FileChooser.h"
#include "HistoryLine.h"
#include "ImageFileFormat.h"
#include "MessageBox.h"
#include "PlanSettingsText.h"
#include "ReportFileName.h"
#include "SettingsStore.h"
#include "SettingsWriteMessage.h"
#include "ui_ChartWindow.h"

#include <QCursor>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace korvid::ui {

namespace {

// Digits only, and few enough that every typed allowance fits the settings' range.
const QRegularExpression kPlanLimitPattern(QStringLiteral("\\d{0,15}"));
// Accepts 1 to 31 or nothing: 9 matches the first branch, 29 the second and 31 the third, while 0
// and 32 match none. The closing question mark lets an emptied field count as valid input, without
// which Enter in it would not emit editingFinished.
const QRegularExpression kBillingDayPattern(QStringLiteral("([1-9]|[12]\\d|3[01])?"));

} // namespace

ChartWindow::ChartWindow(SettingsFile settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::ChartWindow>()), m_settingsFile(std::move(settingsFile)) {
    m_ui->setupUi(this);
    m_ui->planLimitEdit->setValidator(new QRegularExpressionValidator(kPlanLimitPattern, this));
    m_ui->billingDayEdit->setValidator(new QRegularExpressionValidator(kBillingDayPattern, this));
    connect(m_ui->planLimitEdit, &QLineEdit::editingFinished, this, &ChartWindow::onPlanLimitEdited);
    connect(m_ui->billingDayEdit, &QLineEdit::editingFinished, this, &ChartWindow::onBillingDayEdited);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &ChartWindow::onSaveClicked);

    const StoredSettings settings = SettingsStore(m_settingsFile.path, m_settingsFile.perUser).Load();
    m_plan = settings.plan;
    m_ui->keepHistoryCheck->setChecked(settings.keepHistory);
    // Connected only after setChecked, so that showing the stored choice does not run the slot and
    // write the same value back.
    connect(m_ui->keepHistoryCheck, &QCheckBox::toggled, this, &ChartWindow::onKeepHistoryToggled);
    connect(m_ui->clearHistoryButton, &QPushButton::clicked, this, &ChartWindow::onClearHistoryClicked);
    showHistoryLine();
    showPlanFields();
    redraw();
    // Not in a field, where a stray key would change the plan.
    m_ui->saveButton->setFocus();
}

ChartWindow::~ChartWindow() {
    // A field that loses the focus while its window is torn down must not reach this half-destroyed
    // window; closing the window has already taken in what was typed.
    m_ui->planLimitEdit->disconnect(this);
    m_ui->billingDayEdit->disconnect(this);
}

// The fields are set before redraw(), which reads them through model(). The totals must not be
// null, because model() dereferences them unchecked.
void ChartWindow::showReport(const std::string& reportPath, std::shared_ptr<const TrafficTotals> totals,
                             std::uint64_t scan) {
    m_reportPath = reportPath;
    m_totals = std::move(totals);
    // Compared with the snapshot's own number in model(). If scan 5 is shown while the snapshot
    // still belongs to scan 4, the history does not count as holding this report until a snapshot
    // numbered 5 arrives.
    m_scan = scan;
    setWindowTitle(QStringLiteral("График — ") + DecodedPath(FileNamePart(reportPath)));
    redraw();
}

// Without a plan both fields stay empty, so an empty allowance reads as "no plan".
void ChartWindow::showPlanFields() {
    const bool hasPlan = m_plan.HasPlan();
    m_ui->planLimitEdit->setText(hasPlan ? QString::number(m_plan.limitMb) : QString());
    m_ui->billingDayEdit->setText(hasPlan ? QString::number(m_plan.billingDay) : QString());
}

void ChartWindow::onPlanLimitEdited() {
    // A typed value means what the same text stored means: an emptied allowance is no plan.
    const std::int64_t limitMb = StoredPlanLimitMb(m_ui->planLimitEdit->text().toStdString());
    // editingFinished also comes when the focus leaves an unchanged field; an equal value ends
    // here without a redraw or a write to the settings.
    if (limitMb == m_plan.limitMb)
        return;
    m_plan.limitMb = limitMb;
    // Gaining or losing the plan fills or empties both fields, so the billing day is rewritten
    // along with the allowance. setText does not emit editingFinished, so this does not call the
    // slot again.
    showPlanFields();
    redraw();
    // The new allowance is already in m_plan and drawn, so the window keeps it whatever comes of
    // the write.
    TellIfNotStored(this, SettingsStore(m_settingsFile.path, m_settingsFile.perUser).StorePlanLimitMb(limitMb));
}

void ChartWindow::onBillingDayEdited() {
    // An emptied day is the day a period starts on without one.
    const int billingDay = StoredBillingDay(m_ui->billingDayEdit->text().toStdString());
    if (billingDay == m_plan.billingDay)
        return;
    // The fields are not rewritten here, so an emptied day stays empty on screen while m_plan
    // holds the day it stands for.
    m_plan.billingDay = billingDay;
    redraw();
    TellIfNotStored(this, SettingsStore(m_settingsFile.path, m_settingsFile.perUser).StoreBillingDay(billingDay));
}

// The snapshot may be null, which showHistoryLine() and model() both check for. The path is set in
// any case, and that is what makes the history controls visible.
void ChartWindow::showHistory(const std::string& path, std::shared_ptr<const HistorySnapshot> snapshot) {
    m_historyPath = path;
    m_history = std::move(snapshot);
    showHistoryLine();
    redraw();
    // Told last, so the window already shows the new snapshot when the message opens.
    if (m_history && m_history->clearError) {
        MessageBox::Show(this, QStringLiteral("Невозможно очистить историю:\n%1.")
                                   .arg(QString::fromStdString(HistoryErrorMessage(*m_history->clearError))));
    }
}

// Until showHistory() has given a path, the line, the check box and the button stay hidden. The
// text is still set then, with a null reading when there is no snapshot.
void ChartWindow::showHistoryLine() {
    for (QWidget* part : {static_cast<QWidget*>(m_ui->historyLine), static_cast<QWidget*>(m_ui->keepHistoryCheck),
                          static_cast<QWidget*>(m_ui->clearHistoryButton)})
        part->setVisible(m_historyPath.has_value());
    const bool keep = m_ui->keepHistoryCheck->isChecked();
    const std::string line = HistoryLineText(keep, m_history ? &m_history->reading : nullptr,
                                             m_history ? m_history->lastAddError : std::nullopt);
    m_ui->historyLine->setText(QString::fromStdString(line));
}

// The history joins the charts only when its path is known, the box is ticked, a snapshot is there
// and its reading has no error. Failing one of these, the charts are made from the scan and the
// plan alone.
ChartModel ChartWindow::model() const {
    if (!m_historyPath || !m_ui->keepHistoryCheck->isChecked() || !m_history || m_history->reading.error)
        return ChartModelOf(*m_totals, m_plan);
    HistoryCharts history;
    history.traffic = m_history->reading.traffic;
    history.reportSpans = CoveredSpansOf(m_history->reading.reports);
    // A snapshot of an earlier scan may lack this report's sessions, or split them otherwise.
    history.holdsReport = m_history->holdsReport && m_history->scan == m_scan;
    return ChartModelOf(*m_totals, m_plan, history);
}

// showHistoryLine() and model() read the check box rather than the argument, which works because
// toggled is emitted after the box has changed. The signal goes out last, once the store has been
// tried, and does not depend on its outcome.
void ChartWindow::onKeepHistoryToggled(bool keepHistory) {
    showHistoryLine();
    redraw();
    TellIfNotStored(this, SettingsStore(m_settingsFile.path, m_settingsFile.perUser).StoreKeepHistory(keepHistory));
    emit keepHistoryChanged(keepHistory);
}

// Nothing is cleared here: a Yes only emits the request, and m_history stays as it is until
// showHistory() brings another snapshot.
void ChartWindow::onClearHistoryClicked() {
    const MessageBox::Answer answer =
        MessageBox::Show(this,
                         QStringLiteral("Удалить из истории все отчёты и их сеансы?\n(%1)\n"
                                        "Сами файлы отчётов останутся на месте.")
                             .arg(FullDisplayPath(m_historyPath.value_or(std::string()))),
                         MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    if (answer == MessageBox::Answer::Yes)
        emit clearHistoryRequested();
}

// A ChartView takes its model once, in its constructor, so new numbers need a new view. The old
// one is deleted here, so a pointer got from view() must not be kept across a redraw.
void ChartWindow::redraw() {
    auto* view = new ChartView(model(), m_ui->chartArea);
    connect(view, &ChartView::barHovered, this, &ChartWindow::showHoverText);
    if (m_view) {
        // The layout hands back the old view's item, which is ours to delete.
        delete m_ui->chartArea->layout()->replaceWidget(m_view, view);
        delete m_view;
    } else {
        m_ui->chartArea->layout()->addWidget(view);
    }
    m_view = view;
    // A deleted view can no longer report that the pointer left its bar, so the text of the old
    // picture is cleared here.
    showHoverText(QString());
}

void ChartWindow::showHoverText(const QString& text) {
    m_ui->hoverText->setText(text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, this);
}

// Cancelling the file dialog ends the command without a message, and so does a successful save.
// The image is drawn by a separate view inside WriteChartImage, so the one on screen is not
// resized.
void ChartWindow::onSaveClicked() {
    const FileChooser::Request request{
        QStringLiteral("Сохранить график"),
        DecodedPath(SuggestedImagePath(m_reportPath)),
        {QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")},
        QStringLiteral("png"),
    };
    const std::optional<QString> chosen = FileChooser::GetSaveFileName(this, request);
    if (!chosen)
        return;
    const std::string path = EncodedPath(*chosen);
    // The picture is what the window shows, at the window's size.
    const std::optional<ChartImageError> failure = WriteChartImage(model(), size(), path);
    if (!failure)
        return;
    // An unknown extension comes with an empty reason, so it gets a message of its own that names
    // the two accepted endings.
    if (failure->unknownFormat) {
        MessageBox::Show(this, QStringLiteral("Неизвестный формат изображения\n(%1).\n"
                                              "Имя файла должно кончаться на .png или .svg.")
                                   .arg(FullDisplayPath(path)));
    } else {
        MessageBox::Show(this, QStringLiteral("Невозможно сохранить график в файл\n(%1):\n%2.")
                                   .arg(FullDisplayPath(path), QString::fromStdString(failure->reason)));
    }
}

} // namespace korvid::ui
