// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/ChartWindow.h"

#include "chart/ChartTable.h"
#include "chart/ImageFileFormat.h"
#include "chart/ReportsTable.h"
#include "chart/SavePath.h"
#include "history/HistoryLine.h"
#include "platform/AtomicFile.h"
#include "report/ReportFileName.h"
#include "settings/PlanSettingsText.h"
#include "settings/SettingsStore.h"
#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/chart/ChartImage.h"
#include "ui/chart/ChartPlot.h"
#include "ui/chart/NumberTable.h"
#include "ui/common/DisplayPath.h"
#include "ui/common/SettingsWriteMessage.h"
#include "ui/controls/FieldValidator.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"
#include "ui_ChartWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>

#include <cstdio>

namespace korvid::ui {

namespace {

const QColor kRefusedFieldColor(0xff, 0xd8, 0xd8);
constexpr const char* kTablesExtension = "csv";

// The size the window asks for at its first opening, and the size below which some text of it
// would no longer be readable.
constexpr WindowSize kPreferredSize{1080, 800};
constexpr WindowSize kMinimumSize{900, 620};

ScreenRect RectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The screens' areas free of panels, the one holding `near` first.
std::vector<ScreenRect> ScreenAreas(const QWidget* near) {
    std::vector<ScreenRect> areas;
    const QScreen* first = near ? near->screen() : QGuiApplication::primaryScreen();
    if (first)
        areas.push_back(RectOf(first->availableGeometry()));
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen != first)
            areas.push_back(RectOf(screen->availableGeometry()));
    }
    return areas;
}

// What the window manager adds around a window, as it does around `shown`. A frame is known only
// once the window manager has framed the window and told Qt; until then, room for a title bar and
// borders is left all the same, so that the bottom row never ends up below the screen's edge.
WindowSize FrameOf(const QWidget* shown) {
    constexpr WindowSize kFrameNotYetKnown{8, 40};
    if (!shown || !shown->isVisible())
        return kFrameNotYetKnown;
    const QSize frame = shown->frameGeometry().size() - shown->geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return kFrameNotYetKnown;
    return {std::max(0, frame.width()), std::max(0, frame.height())};
}

const QColor kProblemTextColor(0xb0, 0x00, 0x00);

template <typename Value> std::optional<QString> ProblemOf(const std::variant<Value, std::string>& checked) {
    if (const auto* problem = std::get_if<std::string>(&checked))
        return QString::fromStdString(*problem);
    return std::nullopt;
}

std::optional<QString> PlanLimitProblem(const QString& text) {
    return ProblemOf(PlanLimitMbOfField(text.toStdString()));
}

std::optional<QString> BillingDayProblem(const QString& text) {
    return ProblemOf(BillingDayOfField(text.toStdString()));
}

std::optional<QString> WarnPercentProblem(const QString& text) {
    return ProblemOf(WarnPercentOfField(text.toStdString()));
}

} // namespace

ChartWindow::ChartWindow(SettingsFile settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::ChartWindow>()), m_settingsFile(std::move(settingsFile)) {
    InstallAccessibleInterfaces();
    m_ui->setupUi(this);
    m_ui->planLimitEdit->setValidator(new FieldValidator(PlanLimitProblem, this));
    m_ui->billingDayEdit->setValidator(new FieldValidator(BillingDayProblem, this));
    m_ui->warnPercentEdit->setValidator(new FieldValidator(WarnPercentProblem, this));
    QPalette problemPalette = m_ui->planProblem->palette();
    problemPalette.setColor(QPalette::WindowText, kProblemTextColor);
    m_ui->planProblem->setPalette(problemPalette);
    // Beside the fields, with room for a line about each of them whether it shows or not, so that
    // nothing in the window moves as a line comes or goes.
    QSizePolicy problemPolicy = m_ui->planProblem->sizePolicy();
    problemPolicy.setRetainSizeWhenHidden(true);
    m_ui->planProblem->setSizePolicy(problemPolicy);
    m_ui->planProblem->setMinimumHeight(planFields().size() * m_ui->planProblem->fontMetrics().lineSpacing());
    m_ui->planProblem->hide();
    // Both fields alike: what is typed counts at once while it is acceptable, and is stored once the
    // edit is finished (Enter, leaving the field, closing the window). Only an acceptable text
    // finishes an edit, so a refused one is never stored.
    for (QLineEdit* field : planFields()) {
        connect(field, &QLineEdit::textEdited, this, &ChartWindow::onPlanFieldEdited);
        connect(field, &QLineEdit::editingFinished, this, &ChartWindow::storePlan);
        connect(field, &QLineEdit::textChanged, this, &ChartWindow::showFieldProblems);
    }
    connect(m_ui->saveButton, &QPushButton::clicked, this, &ChartWindow::onSaveClicked);
    m_whatIf = new WhatIfPage(this);
    m_ui->viewTabs->addTab(m_whatIf, tr("Что если"));
    connect(m_whatIf, &WhatIfPage::addPeriodRequested, this, &ChartWindow::addPeriodRequested);
    connect(m_ui->viewTabs, &QTabWidget::currentChanged, this, &ChartWindow::showWhatSaveSaves);
    showWhatSaveSaves();

    // Esc and Ctrl+W close it, as they close other windows of the desktop; a focused button takes
    // Enter (the buttons are auto-default in the form).
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    const StoredSettings stored = SettingsStore(m_settingsFile.path, m_settingsFile.perUser).Load();
    m_plan = stored.plan;
    m_storedPlan = stored.plan;
    setMinimumSize(kMinimumSize.width, kMinimumSize.height);
    place(stored.chartWindow);
    m_ui->keepHistoryCheck->setChecked(stored.keepHistory);
    connect(m_ui->keepHistoryCheck, &QCheckBox::toggled, this, &ChartWindow::onKeepHistoryToggled);
    m_ui->planNotifyCheck->setChecked(stored.planNotify);
    connect(m_ui->planNotifyCheck, &QCheckBox::toggled, this, &ChartWindow::onPlanNotifyToggled);
    connect(m_ui->clearHistoryButton, &QPushButton::clicked, this, &ChartWindow::onClearHistoryClicked);
    connect(m_ui->forgetReportButton, &QPushButton::clicked, this, &ChartWindow::onForgetReportClicked);
    connect(m_ui->newHistoryButton, &QPushButton::clicked, this, &ChartWindow::onNewHistoryClicked);
    showReports();
    // Until a report is shown, the history alone.
    setWindowTitle(tr("График — история отчётов"));
    showHistoryLine();
    showPlanFields();
    redraw();
    // Not in a field, where a stray key would change the plan.
    m_ui->saveButton->setFocus();
}

ChartWindow::~ChartWindow() {
    // A field that loses the focus while its window is torn down must not reach this half-destroyed
    // window; closing the window has already taken in what was typed.
    for (QLineEdit* field : planFields())
        field->disconnect(this);
    // Nor a chart that gives up the focus or the pointer on the way, and says so.
    if (m_view)
        m_view->disconnect(this);
}

void ChartWindow::place(const std::optional<WindowPlacement>& stored) {
    const WindowPlacement placement =
        PlaceWindow(stored, kPreferredSize, kMinimumSize, FrameOf(parentWidget()), ScreenAreas(parentWidget()));
    resize(placement.normal.width, placement.normal.height);
    move(placement.normal.x, placement.normal.y);
    if (placement.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

WindowPlacement ChartWindow::placement() const {
    const bool maximized = isMaximized();
    const QRect normal = maximized && normalGeometry().isValid() ? normalGeometry() : geometry();
    // pos() is where the frame begins, geometry() where the window inside it does.
    const QPoint frame = geometry().topLeft() - pos();
    return {{normal.x() - frame.x(), normal.y() - frame.y(), normal.width(), normal.height()}, maximized};
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    storePlan();
    // Not worth a message box on the way out: the next opening merely starts at the usual place.
    if (const SettingsWriteResult failure =
            SettingsStore(m_settingsFile.path, m_settingsFile.perUser).StoreChartWindow(placement())) {
        std::fprintf(stderr, "korvid: the chart window's place was not stored in %s: %s\n", failure->path.c_str(),
                     failure->reason.c_str());
    }
    QWidget::closeEvent(event);
}

void ChartWindow::showReport(const std::string& reportPath, std::shared_ptr<const TrafficTotals> totals,
                             std::uint64_t scan) {
    m_reportPath = reportPath;
    m_totals = std::move(totals);
    m_scan = scan;
    m_showsReport = true;
    setWindowTitle(tr("График — %1").arg(DecodedPath(FileNamePart(reportPath))));
    redraw();
}

// Without a plan the allowance stays empty; the billing day is shown all the same, since it stays
// stored for the next allowance.
void ChartWindow::showPlanFields() {
    m_ui->planLimitEdit->setText(m_plan.HasPlan() ? QString::number(m_plan.limitMb) : QString());
    m_ui->billingDayEdit->setText(QString::number(m_plan.billingDay));
    m_ui->warnPercentEdit->setText(QString::number(m_plan.warnPercent));
}

QList<QLineEdit*> ChartWindow::planFields() const {
    return {m_ui->planLimitEdit, m_ui->billingDayEdit, m_ui->warnPercentEdit};
}

void ChartWindow::showFieldProblems() {
    QStringList problems;
    for (QLineEdit* field : planFields()) {
        const auto* validator = static_cast<const FieldValidator*>(field->validator());
        const std::optional<QString> problem = validator->problemOf(field->text());
        // An empty palette takes the window's colours again.
        QPalette palette;
        if (problem)
            palette.setColor(QPalette::Base, kRefusedFieldColor);
        field->setPalette(palette);
        field->setAccessibleDescription(problem.value_or(QString()));
        if (problem)
            problems.append(*problem);
    }
    m_ui->planProblem->setText(problems.join(QLatin1Char('\n')));
    m_ui->planProblem->setVisible(!problems.isEmpty());
}

void ChartWindow::onPlanFieldEdited() {
    // A field whose text is refused counts with what is stored for it, as it would on the next
    // opening: the window never shows a plan of a half-typed value it then refuses.
    PlanSettings typed = m_storedPlan;
    const auto limitMb = PlanLimitMbOfField(m_ui->planLimitEdit->text().toStdString());
    if (const auto* accepted = std::get_if<std::int64_t>(&limitMb))
        typed.limitMb = *accepted;
    const auto billingDay = BillingDayOfField(m_ui->billingDayEdit->text().toStdString());
    if (const auto* accepted = std::get_if<int>(&billingDay))
        typed.billingDay = *accepted;
    const auto warnPercent = WarnPercentOfField(m_ui->warnPercentEdit->text().toStdString());
    if (const auto* accepted = std::get_if<int>(&warnPercent))
        typed.warnPercent = *accepted;
    if (typed == m_plan)
        return;
    m_plan = typed;
    redraw();
}

void ChartWindow::storePlan() {
    // A field whose text is refused keeps what is stored for it.
    const SettingsStore store(m_settingsFile.path, m_settingsFile.perUser);
    if (m_plan.limitMb != m_storedPlan.limitMb && m_ui->planLimitEdit->hasAcceptableInput()) {
        // Told once: a failed write is not tried again on every finished edit.
        m_storedPlan.limitMb = m_plan.limitMb;
        TellIfNotStored(this, store.StorePlanLimitMb(m_plan.limitMb));
    }
    if (m_plan.billingDay != m_storedPlan.billingDay && m_ui->billingDayEdit->hasAcceptableInput()) {
        m_storedPlan.billingDay = m_plan.billingDay;
        TellIfNotStored(this, store.StoreBillingDay(m_plan.billingDay));
    }
    if (m_plan.warnPercent != m_storedPlan.warnPercent && m_ui->warnPercentEdit->hasAcceptableInput()) {
        m_storedPlan.warnPercent = m_plan.warnPercent;
        TellIfNotStored(this, store.StorePlanWarnPercent(m_plan.warnPercent));
    }
}

void ChartWindow::showHistory(const std::string& path, std::shared_ptr<const HistorySnapshot> snapshot) {
    m_historyPath = path;
    m_history = std::move(snapshot);
    showHistoryLine();
    showReports();
    redraw();
    tellHistoryChange();
}

void ChartWindow::tellHistoryChange() {
    // Held here: a box's own event loop may bring the next snapshot in the meantime.
    const std::shared_ptr<const HistorySnapshot> snapshot = m_history;
    if (!snapshot)
        return;
    if (snapshot->clearError) {
        MessageBox::show(this, tr("Невозможно очистить историю:\n%1.")
                                   .arg(QString::fromStdString(HistoryErrorMessage(*snapshot->clearError))));
    }
    if (snapshot->forgetError) {
        MessageBox::show(this, tr("Невозможно забыть отчёт:\n%1.")
                                   .arg(QString::fromStdString(HistoryErrorMessage(*snapshot->forgetError))));
    }
    if (const std::optional<HistoryAsideResult>& aside = snapshot->movedAside) {
        if (aside->error) {
            MessageBox::show(this, tr("Невозможно начать новую историю:\n%1.")
                                       .arg(QString::fromStdString(HistoryErrorMessage(*aside->error))));
        } else {
            MessageBox::show(this,
                             tr("Повреждённый файл истории сохранён как\n(%1);\n"
                                "новая история начнётся в\n(%2).")
                                 .arg(FullDisplayPath(aside->movedTo), FullDisplayPath(m_historyPath.value_or(""))),
                             MessageBox::Buttons::Ok, MessageBox::Icon::Information);
        }
    }
}

void ChartWindow::showReports() {
    const int historyTab = m_ui->viewTabs->indexOf(m_ui->historyArea);
    m_ui->viewTabs->setTabVisible(historyTab, m_historyPath.has_value());
    const bool shown = historyShown();
    // The report selected before stays selected, where the history still holds it.
    const std::optional<RecordedReport> selected = selectedReport();
    m_listedReports = shown ? m_history->reading.reports : std::vector<RecordedReport>();
    const std::vector<RecordedReport>& reports = m_listedReports;
    auto* list = new NumberTable(RecordedReportsTable(reports), m_ui->historyArea);
    list->setObjectName(QStringLiteral("reportsTable"));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The path takes the room the window has, the numbers beside it keep their widths.
    list->horizontalHeader()->setStretchLastSection(false);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* column = static_cast<QBoxLayout*>(m_ui->historyArea->layout());
    const bool focused = m_reports && m_reports->hasFocus();
    if (m_reports) {
        delete column->replaceWidget(m_reports, list);
        delete m_reports;
    } else {
        column->insertWidget(0, list, 1);
    }
    m_reports = list;
    for (std::size_t row = 0; selected && row < reports.size(); ++row) {
        if (reports[row].id == selected->id)
            list->selectRow(static_cast<int>(row));
    }
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChartWindow::showForgetCommand);
    setTabOrder(list, m_ui->forgetReportButton);
    if (focused)
        list->setFocus();
    showForgetCommand();
}

std::optional<RecordedReport> ChartWindow::selectedReport() const {
    if (!m_reports)
        return std::nullopt;
    const QModelIndexList rows = m_reports->selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.constFirst().row() >= static_cast<int>(m_listedReports.size()))
        return std::nullopt;
    return m_listedReports[static_cast<std::size_t>(rows.constFirst().row())];
}

void ChartWindow::showForgetCommand() {
    m_ui->forgetReportButton->setEnabled(selectedReport().has_value());
}

void ChartWindow::onForgetReportClicked() {
    const std::optional<RecordedReport> report = selectedReport();
    if (!report)
        return;
    const MessageBox::Answer answer =
        MessageBox::show(this,
                         tr("Забыть отчёт и сеансы, которые есть только в нём?\n(%1)\n"
                            "Отчёты с тем же путём или тем же содержимым будут забыты тоже; "
                            "сам файл отчёта останется на месте.")
                             .arg(FullDisplayPath(report->path)),
                         MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    if (answer == MessageBox::Answer::Yes)
        emit forgetReportRequested(report->path);
}

void ChartWindow::onNewHistoryClicked() {
    emit newHistoryRequested();
}

void ChartWindow::showHistoryLine() {
    for (QWidget* part : {static_cast<QWidget*>(m_ui->historyLine), static_cast<QWidget*>(m_ui->keepHistoryCheck),
                          static_cast<QWidget*>(m_ui->clearHistoryButton)})
        part->setVisible(m_historyPath.has_value());
    // The way out of a history that cannot be read as one, in place of clearing it, which cannot
    // be done either.
    const std::optional<HistoryError>& unread = m_history ? m_history->reading.error : std::nullopt;
    const bool damaged =
        m_historyPath && unread &&
        (unread->kind == HistoryError::Kind::Damaged || unread->kind == HistoryError::Kind::NotAHistory);
    m_ui->newHistoryButton->setVisible(damaged);
    m_ui->clearHistoryButton->setEnabled(!damaged);
    const bool keep = m_ui->keepHistoryCheck->isChecked();
    const std::string line = HistoryLineText(keep, m_history.get());
    m_ui->historyLine->setText(QString::fromStdString(line));
}

bool ChartWindow::historyShown() const {
    return m_historyPath && m_ui->keepHistoryCheck->isChecked() && m_history && !m_history->reading.error;
}

bool ChartWindow::historyHoldsReport() const {
    // A snapshot of an earlier scan may lack this report's sessions, or split them otherwise.
    return historyShown() && m_history->holdsReport && m_history->scan == m_scan;
}

ChartModel ChartWindow::model() const {
    if (!m_showsReport) {
        HistoryCharts history;
        if (historyShown())
            history.traffic = m_history->reading.traffic;
        return HistoryChartModelOf(m_plan, history);
    }
    if (!historyShown())
        return ChartModelOf(*m_totals, m_plan);
    HistoryCharts history;
    history.traffic = m_history->reading.traffic;
    history.reportSpans = CoveredSpansOf(m_history->reading.reports);
    history.holdsReport = historyHoldsReport();
    return ChartModelOf(*m_totals, m_plan, history);
}

void ChartWindow::onKeepHistoryToggled(bool keepHistory) {
    showHistoryLine();
    showReports();
    redraw();
    TellIfNotStored(this, SettingsStore(m_settingsFile.path, m_settingsFile.perUser).StoreKeepHistory(keepHistory));
    emit keepHistoryChanged(keepHistory);
}

void ChartWindow::onPlanNotifyToggled(bool notify) {
    TellIfNotStored(this, SettingsStore(m_settingsFile.path, m_settingsFile.perUser).StorePlanNotify(notify));
}

void ChartWindow::onClearHistoryClicked() {
    const MessageBox::Answer answer = MessageBox::show(this,
                                                       tr("Удалить из истории все отчёты и их сеансы?\n(%1)\n"
                                                          "Сами файлы отчётов останутся на месте.")
                                                           .arg(FullDisplayPath(m_historyPath.value_or(std::string()))),
                                                       MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    if (answer == MessageBox::Answer::Yes)
        emit clearHistoryRequested();
}

void ChartWindow::showSessions(std::shared_ptr<const ReportSessions> sessions, bool usePeriods, PeriodList periods) {
    m_sessions = std::move(sessions);
    m_usePeriods = usePeriods;
    m_periods = std::move(periods);
    updateWhatIf();
}

void ChartWindow::updateWhatIf() {
    WhatIfPage::Source source;
    if (historyHoldsReport())
        source.historyPath = m_historyPath;
    source.sessions = m_sessions;
    source.reportPath = m_reportPath;
    source.usePeriods = m_usePeriods;
    source.periods = m_periods;
    source.billingDay = m_plan.billingDay;
    m_whatIf->setSource(std::move(source));
}

void ChartWindow::redraw() {
    const ChartModel model = this->model();
    auto* view = new ChartView(model);
    connect(view, &ChartView::barHovered, this, &ChartWindow::showHoverText);
    auto* tables = new ChartTables(model);
    QWidget* focus = focusWidget();
    const bool chartFocused = m_view && m_view->isAncestorOf(focus);
    const bool tableFocused = m_tables && m_tables->isAncestorOf(focus);
    // Each page scrolls when the window is too small for what it holds at a readable size; the
    // scroll area deletes the widget it held before.
    m_ui->chartScroll->setWidget(view);
    m_ui->tableScroll->setWidget(tables);
    m_view = view;
    m_tables = tables;
    // New widgets join the end of the window's focus chain, after the buttons. Moved behind the
    // tabs, the keyboard visits the tabs, the charts or the tables shown, then the fields and the
    // buttons, whichever it starts from.
    QWidget* previous = m_ui->viewTabs->tabBar();
    for (ChartPlot* plot : view->plots()) {
        setTabOrder(previous, plot);
        previous = plot;
    }
    for (NumberTable* table : tables->tables()) {
        setTabOrder(previous, table);
        previous = table;
    }
    // Shown and laid out now rather than when the event loop next runs, so that the focus can go
    // to them at once and the charts are read at the size they are shown at. Where their page is
    // not shown, they are left to show with it: hiding them would keep them hidden.
    for (QWidget* shown : {static_cast<QWidget*>(view), static_cast<QWidget*>(tables)}) {
        if (shown->parentWidget()->isVisible())
            shown->show();
    }
    if (isVisible())
        layout()->activate();
    if (chartFocused)
        view->plots().constFirst()->setFocus();
    if (tableFocused && !tables->tables().isEmpty())
        tables->tables().constFirst()->setFocus();
    showHoverText(QString());
    updateWhatIf();
}

// One line for the pointer and the keyboard alike: a tooltip would stand under the pointer and
// take the chart's hover away, and the keyboard has no pointer to show it at.
void ChartWindow::showHoverText(const QString& text) {
    m_ui->hoverText->showStatus(text);
}

void ChartWindow::onSaveClicked() {
    if (m_ui->viewTabs->currentWidget() == m_ui->tableArea)
        saveTables(ChartTablesOf(model()));
    else if (m_ui->viewTabs->currentWidget() == m_whatIf)
        saveTables(m_whatIf->shownTables());
    else
        savePicture();
}

void ChartWindow::savePicture() {
    const FileChooser::Request request{
        tr("Сохранить график"),
        DecodedPath(SuggestedSavePath(m_reportPath, ExtensionOf(ImageFileFormat::Png), m_lastSaveFolder)),
        {QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")},
    };
    const std::optional<FileChooser::SaveChoice> chosen = FileChooser::getSaveFileName(this, request);
    if (!chosen)
        return;
    const ImageFileFormat chosenType = chosen->filter == 1 ? ImageFileFormat::Svg : ImageFileFormat::Png;
    const std::string path = ImagePathForChosenType(EncodedPath(chosen->path), chosenType);
    // The picture is what the window shows, at the window's size.
    const std::optional<ChartImageError> failure = WriteChartImage(model(), size(), path);
    if (!failure) {
        rememberSaveFolder(path);
        return;
    }
    if (failure->unknownFormat) {
        MessageBox::show(this, tr("Неизвестный формат изображения\n(%1).\n"
                                  "Имя файла должно кончаться на .png или .svg.")
                                   .arg(FullDisplayPath(path)));
    } else {
        MessageBox::show(this, tr("Невозможно сохранить график в файл\n(%1):\n%2.")
                                   .arg(FullDisplayPath(path), QString::fromStdString(failure->reason)));
    }
}

void ChartWindow::saveTables(const std::vector<ChartTable>& tables) {
    const FileChooser::Request request{
        tr("Сохранить таблицы"),
        DecodedPath(SuggestedSavePath(m_reportPath, kTablesExtension, m_lastSaveFolder)),
        {tr("Таблицы CSV (*.csv)")},
    };
    const std::optional<FileChooser::SaveChoice> chosen = FileChooser::getSaveFileName(this, request);
    if (!chosen)
        return;
    const std::string path = PathWithExtension(EncodedPath(chosen->path), kTablesExtension);
    // The tables the window shows, as they stand on the tab.
    const std::optional<FileError> failure = ReplaceFileAtomically(path, TablesCsvText(tables));
    if (!failure) {
        rememberSaveFolder(path);
        return;
    }
    MessageBox::show(this, tr("Невозможно сохранить таблицы в файл\n(%1):\n%2.")
                               .arg(FullDisplayPath(path), QString::fromStdString(failure->reason)));
}

void ChartWindow::rememberSaveFolder(const std::string& savedPath) {
    m_lastSaveFolder = FolderOfSavedFile(savedPath);
    emit savedInFolder(m_lastSaveFolder);
}

void ChartWindow::setLastSaveFolder(const std::optional<std::string>& folder) {
    m_lastSaveFolder = folder;
}

// The button says what it saves, which the tab shown decides.
void ChartWindow::showWhatSaveSaves() {
    const QWidget* shown = m_ui->viewTabs->currentWidget();
    const QString saves = shown == m_ui->tableArea || shown == m_whatIf ? tr("Сохраняет таблицы в файл CSV")
                                                                        : tr("Сохраняет графики в файл PNG или SVG");
    m_ui->saveButton->setToolTip(saves);
    m_ui->saveButton->setAccessibleDescription(saves);
}

} // namespace korvid::ui
