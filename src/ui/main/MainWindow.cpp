// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainWindow.h"

#include "history/PendingAdds.h"
#include "periods/PeriodMembership.h"
#include "platform/FileMove.h"
#include "platform/FileStamp.h"
#include "report/DaySeries.h"
#include "report/ReportFileName.h"
#include "settings/SettingsStore.h"
#include "ui/about/AboutDialog.h"
#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/chart/ChartWindow.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/DisplayPath.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/SettingsReadMessage.h"
#include "ui/controls/HyperLink.h"
#include "ui/main/HistoryKeeper.h"
#include "ui/main/PeriodListCommands.h"
#include "ui/main/PlanNotices.h"
#include "ui/main/WindowTexts.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"
#include "ui_MainWindow.h"
#include "version/KorvidVersion.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <utility>

namespace korvid::ui {

namespace {

// The links' colours: the usual link blue, red under the mouse, purple once opened.
const QColor kLinkColor(0, 0, 255);
const QColor kHoverColor(255, 0, 0);
const QColor kVisitedColor(128, 0, 128);

// The local files of a drop, in the order dropped; anything else (web addresses, text) is not a
// report.
std::vector<std::string> DroppedFiles(const QMimeData* mimeData) {
    std::vector<std::string> files;
    if (!mimeData || !mimeData->hasUrls())
        return files;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.push_back(EncodedPath(url.toLocalFile()));
    }
    return files;
}

// The system's reason for a failed file call, in the user's language where Qt's translation or the
// C library's messages for the locale have it.
QString SystemReason(int code) {
    return qt_error_string(code);
}

// Qt reads "[*]" in a caption as the place of the modified mark; doubled, it stands for itself.
QString LiteralCaption(QString caption) {
    return caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// Enter, also the keypad's, with no modifier: with one, the result box takes it as a line break.
bool IsPlainEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsDragEvent(const QEvent* event) {
    return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
}

// A menu reads "&" as the mark of the item's key; doubled, it stands for itself.
QString MenuItemText(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The result text's lines end in "\r\n"; the box works with "\n".
QString BoxText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(SettingsFileOfThisProgram(), parent) {}

MainWindow::MainWindow(SettingsFile settingsFile, QWidget* parent)
    : MainWindow(std::move(settingsFile), HistoryFileOfThisProgram(), parent) {}

MainWindow::MainWindow(SettingsFile settingsFile, std::optional<SettingsFile> historyFile, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::MainWindow>()), m_settingsFile(std::move(settingsFile)) {
    InstallAccessibleInterfaces();
    m_ui->setupUi(this);
    m_ui->productLabel->setText(QStringLiteral("Korvid\n") + QLatin1String(kShortVersion));
    DialogUnits::placeForm(this);
    // A window of its own with a taskbar button, a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    connect(m_ui->openButton, &QPushButton::clicked, this, &MainWindow::onOpenClicked);
    connect(m_ui->renameButton, &QPushButton::clicked, this, &MainWindow::onRenameClicked);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &MainWindow::reject);
    connect(m_ui->chartButton, &QPushButton::clicked, this, &MainWindow::showChart);
    m_ui->chartButton->setEnabled(false);

    // The window menu is the window manager's, so the About item goes where a program can put it:
    // first in the window's context menu, and on F1.
    m_aboutAction = new QAction(tr("&About Korvid..."), this);
    m_aboutAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_aboutAction->setShortcutContext(Qt::WindowShortcut);
    // Queued: the about box opens once the context menu has closed and the click or key that chose
    // the item has been handled.
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout, Qt::QueuedConnection);
    addAction(m_aboutAction);
    m_chartAction = new QAction(tr("График..."), this);
    m_chartAction->setEnabled(false);
    connect(m_chartAction, &QAction::triggered, this, &MainWindow::showChart, Qt::QueuedConnection);
    // The keys of every program's Open and Quit.
    auto* openAction = new QAction(this);
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    openAction->setShortcutContext(Qt::WindowShortcut);
    connect(openAction, &QAction::triggered, this, &MainWindow::onOpenClicked);
    addAction(openAction);
    auto* quitAction = new QAction(this);
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setShortcutContext(Qt::WindowShortcut);
    connect(quitAction, &QAction::triggered, this, &MainWindow::reject);
    addAction(quitAction);

    setWindowIcon(ProgramIcon());

    m_ui->adLink->setUrl(AdUrl());
    m_ui->adLink->setColors(kLinkColor, kVisitedColor, kHoverColor);
    m_ui->operatorLink->setUrl(OperatorUrl());
    m_ui->operatorLink->setColors(kLinkColor, kVisitedColor, kHoverColor);
    m_ui->adLabel->setText(AdText());
    m_ui->infoLabel->setText(ExplanatoryText());

    const SettingsLoad settings = SettingsStore(m_settingsFile.path, m_settingsFile.perUser).LoadChecked();
    // Told once the window is on screen, over it.
    QTimer::singleShot(0, this, [this, error = settings.error] { TellIfUnreadable(this, error); });
    PeriodListCommands::Controls periodControls;
    periodControls.list = m_ui->periodList;
    periodControls.usePeriods = m_ui->usePeriodsCheck;
    periodControls.addButton = m_ui->addPeriodButton;
    periodControls.editButton = m_ui->editPeriodButton;
    periodControls.deleteButton = m_ui->deletePeriodButton;
    periodControls.switchHint = m_ui->periodsHintLabel;
    periodControls.notCountedNote = m_ui->periodsNotCountedLabel;
    m_periodList = new PeriodListCommands(periodControls, m_settingsFile, settings.settings, this);
    connect(m_periodList, &PeriodListCommands::changed, this, &MainWindow::onPeriodsChanged);
    m_planNotices = new PlanNotices(m_settingsFile, this);
    if (historyFile) {
        m_keepHistory = settings.settings.keepHistory;
        m_history =
            new HistoryKeeper(std::move(*historyFile),
                              SettingsFile{PendingAdds::PathBeside(m_settingsFile.path), m_settingsFile.perUser}, this);
        // The window's end is the history's: what it cannot finish at once waits for the next start.
        connect(this, &QDialog::finished, m_history, &HistoryKeeper::close);
        connect(m_history, &HistoryKeeper::updated, m_planNotices, &PlanNotices::onHistoryUpdated);
        connect(m_history, &HistoryKeeper::updated, this, &MainWindow::showChartCommand);
        showChartCommand();
    }

    setAcceptDrops(true);
    watchChildren();
    m_ui->renameButton->setEnabled(false);
}

MainWindow::~MainWindow() = default;

int MainWindow::run(const std::string& reportPath) {
    show();
    if (!reportPath.empty())
        openReport(reportPath);
    focusFirstTabStop();
    return exec();
}

void MainWindow::focusFirstTabStop() {
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MainWindow::openReport(const std::string& reportPath) {
    TrafficCount count = scanReport(reportPath);
    // A file that cannot be read replaces nothing: the window keeps the report it shows. Zero totals
    // would read as an empty report.
    if (count.failure) {
        // Nothing of a read whose file changed meanwhile is shown either.
        const QString reason = count.failure->code == kFileChangedWhileRead ? tr("файл изменился, пока его читали")
                                                                           : SystemReason(count.failure->code);
        MessageBox::show(this, tr("Невозможно открыть файл\n(%1).\n(%2)").arg(FullDisplayPath(reportPath), reason));
        return;
    }
    m_reportPath = reportPath;
    m_lastSessions = count.sessions ? std::make_shared<const ReportSessions>(std::move(*count.sessions)) : nullptr;
    showReportName();
    showTotals(std::move(count.totals));
    showSessionsNotice();
    updateHistory(true);
    m_planNotices->considerOpened(m_scan, m_lastTotals, m_history && m_keepHistory && m_lastTotals->HasDays());
}

void MainWindow::setKeptSessionBytes(std::size_t bytes) {
    m_keptSessionBytes = bytes;
}

void MainWindow::showSessionsNotice() {
    // A page from elsewhere gives the zero totals of a report without traffic: the line says which
    // it is, where the figures are, and a screen reader finds it with them.
    const bool noSessions = !m_lastTotals->HasDays();
    m_ui->noSessionsLabel->setVisible(noSessions);
    m_ui->resultEdit->setAccessibleDescription(noSessions ? m_ui->noSessionsLabel->text() : QString());
}

void MainWindow::showReportName() {
    setWindowTitle(LiteralCaption(QStringLiteral("Korvid - ") + DecodedPath(FileNamePart(m_reportPath))));
    m_ui->pathEdit->setText(DecodedPath(m_reportPath));
}

TrafficCount MainWindow::scanReport(const std::string& reportPath) const {
    PeriodMembership membership(m_periodList->periods());
    return CountReportTraffic(reportPath, m_periodList->usePeriods(), membership, m_keptSessionBytes);
}

void MainWindow::showTotals(TrafficTotals totals) {
    m_lastTotals = std::make_shared<const TrafficTotals>(std::move(totals));
    const DatedTraffic dated = DatedTrafficOf(*m_lastTotals);
    m_periodList->setShownReportLastDay(dated.HasDays() ? DateOfDayNumber(dated.LastDay()) : std::nullopt);
    ++m_scan;
    // Entries before any date cell alone give no day to name the file after.
    m_ui->renameButton->setEnabled(m_lastTotals->HasDatedDay());
    showChartCommand();
    if (m_chartWindow) {
        m_chartWindow->showReport(m_reportPath, m_lastTotals, m_scan);
        m_chartWindow->showSessions(m_lastSessions, m_periodList->usePeriods(), m_periodList->periods());
    }
    m_ui->resultEdit->setPlainText(BoxText(m_lastTotals->ResultText()));
}

void MainWindow::onPeriodsChanged() {
    if (m_reportPath.empty())
        return;
    // The sessions read are split anew: the file may have been moved, deleted or written over
    // since, and the figures are of the report the window names.
    if (m_lastSessions) {
        PeriodMembership membership(m_periodList->periods());
        showTotals(CountSessionTraffic(*m_lastSessions, m_periodList->usePeriods(), membership));
        updateHistory(false);
        return;
    }
    // Too many sessions to keep: the file is read again.
    TrafficCount count = scanReport(m_reportPath);
    if (count.failure) {
        showReportGone(*count.failure);
        return;
    }
    if (count.sessions)
        m_lastSessions = std::make_shared<const ReportSessions>(std::move(*count.sessions));
    showTotals(std::move(count.totals));
    updateHistory(false);
}

void MainWindow::showReportGone(const ScanFailure& failure) {
    // No figures rather than figures of another split, in the window or in the chart window.
    m_lastTotals.reset();
    m_ui->renameButton->setEnabled(false);
    showChartCommand();
    if (m_chartWindow)
        m_chartWindow->close();
    m_ui->resultEdit->setPlainText(
        tr("Файл отчёта больше недоступен: %1\n(%2)").arg(FullDisplayPath(m_reportPath), SystemReason(failure.code)));
}

void MainWindow::updateHistory(bool add) {
    if (!m_history || !m_keepHistory)
        return;
    // A page without a dated session gives the history nothing to keep, and is not worth recording.
    if (add && m_lastTotals->HasDays())
        m_history->remember(m_scan, m_reportPath, m_periodList->usePeriods(), m_periodList->periods());
    else
        m_history->reread(m_scan, m_reportPath, m_periodList->usePeriods(), m_periodList->periods());
}

bool MainWindow::historyToShow() const {
    if (!m_history || !m_keepHistory)
        return false;
    // Before the history has been read, a file of it may hold reports, or be damaged and need the
    // chart window's way out: either is worth a look.
    if (const std::shared_ptr<const HistorySnapshot> latest = m_history->latest())
        return !latest->reading.reports.empty() || latest->reading.error.has_value();
    std::error_code error;
    return std::filesystem::exists(m_history->path(), error);
}

void MainWindow::showChartCommand() {
    const bool shown = (m_lastTotals && m_lastTotals->HasDays()) || historyToShow();
    m_ui->chartButton->setEnabled(shown);
    m_chartAction->setEnabled(shown);
}

void MainWindow::onKeepHistoryChanged(bool keepHistory) {
    m_keepHistory = keepHistory;
    showChartCommand();
    if (m_lastTotals)
        updateHistory(true);
}

void MainWindow::onClearHistoryRequested() {
    if (m_history)
        m_history->forgetAll(m_scan, m_periodList->usePeriods(), m_periodList->periods());
}

void MainWindow::onForgetReportRequested(const std::string& reportPath) {
    if (m_history)
        m_history->forget(m_scan, m_reportPath, reportPath, m_periodList->usePeriods(), m_periodList->periods());
}

void MainWindow::onNewHistoryRequested() {
    if (!m_history)
        return;
    m_history->startNewHistory(m_scan, m_periodList->usePeriods(), m_periodList->periods());
    // The report shown, which the damaged history refused, is the new one's first.
    if (m_lastTotals)
        updateHistory(true);
}

std::string MainWindow::daySpan() const {
    return m_lastTotals && m_lastTotals->HasDatedDay() ? m_lastTotals->DaySpan() : std::string();
}

void MainWindow::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Shown without a modal loop of its own, so the click that opened it is done with at once.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_aboutAction);
    menu->addAction(m_chartAction);
    // The links stay out of the Tab order, so the keyboard reaches them here: the Menu key opens
    // this menu from any control without a menu of its own.
    menu->addSeparator();
    for (HyperLink* link : {m_ui->adLink, m_ui->operatorLink}) {
        QAction* open = menu->addAction(MenuItemText(link->url()));
        // Queued, as the About item: a message of a failed opening stands after the menu is gone.
        connect(open, &QAction::triggered, link, &HyperLink::open, Qt::QueuedConnection);
    }
    menu->popup(event->globalPos());
}

void MainWindow::onOpenClicked() {
    // The path box as it stands, typed into or not, once there is a report to start from.
    const FileChooser::Request request{
        tr("Открыть"),
        m_reportPath.empty() ? QStringLiteral(".") : m_ui->pathEdit->text(),
        {tr("HTML Files (*.htm*)"), tr("All (*.*)")},
    };
    std::vector<std::string> chosen;
    for (const QString& file : FileChooser::getOpenFileNames(this, request))
        chosen.push_back(EncodedPath(file));
    openReports(chosen);
}

void MainWindow::openReports(const std::vector<std::string>& reportPaths) {
    for (const std::string& reportPath : reportPaths)
        openReport(reportPath);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::vector<std::string> dropped = DroppedFiles(event->mimeData());
    if (dropped.empty())
        return;
    event->acceptProposedAction();
    openReports(dropped);
}

void MainWindow::watchChildren() {
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

bool MainWindow::takeFileDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);
    const std::vector<std::string> dropped = DroppedFiles(drag->mimeData());
    if (dropped.empty())
        return false;
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        openReports(dropped);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A report dropped anywhere on the window is opened; the edits would insert its address as
    // text. Plain text dropped into an edit stays text.
    if (IsDragEvent(event) && watched != this && acceptDrops())
        return takeFileDrag(event);
    // The result box is multi-line but takes no Enter, which presses the default button as in every
    // other field of the window.
    if (IsPlainEnter(event) && watched == m_ui->resultEdit) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MainWindow::showChart() {
    // The report's charts, or without one that has days, what the history holds.
    const bool report = m_lastTotals && m_lastTotals->HasDays();
    if (!report && !historyToShow())
        return;
    if (!m_chartWindow) {
        m_chartWindow = new ChartWindow(m_settingsFile, this);
        m_chartWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Its next opening saves where this one last did.
        m_chartWindow->setLastSaveFolder(m_chartSaveFolder);
        connect(m_chartWindow.data(), &ChartWindow::savedInFolder, this,
                [this](const std::optional<std::string>& folder) { m_chartSaveFolder = folder; });
        if (report) {
            m_chartWindow->showReport(m_reportPath, m_lastTotals, m_scan);
            m_chartWindow->showSessions(m_lastSessions, m_periodList->usePeriods(), m_periodList->periods());
        }
        connect(m_chartWindow.data(), &ChartWindow::addPeriodRequested, m_periodList, &PeriodListCommands::append);
        if (m_history) {
            m_chartWindow->showHistory(m_history->path(), m_history->latest());
            // Nothing asked the history before: it is read for the window.
            if (!m_history->latest())
                m_history->reread(m_scan, m_reportPath, m_periodList->usePeriods(), m_periodList->periods());
            connect(m_history, &HistoryKeeper::updated, m_chartWindow.data(),
                    [this](std::shared_ptr<const HistorySnapshot> snapshot) {
                        m_chartWindow->showHistory(m_history->path(), std::move(snapshot));
                    });
            connect(m_chartWindow.data(), &ChartWindow::keepHistoryChanged, this, &MainWindow::onKeepHistoryChanged);
            connect(m_chartWindow.data(), &ChartWindow::clearHistoryRequested, this,
                    &MainWindow::onClearHistoryRequested);
            connect(m_chartWindow.data(), &ChartWindow::forgetReportRequested, this,
                    &MainWindow::onForgetReportRequested);
            connect(m_chartWindow.data(), &ChartWindow::newHistoryRequested, this, &MainWindow::onNewHistoryRequested);
        }
        // Closed with the main window, which only hides when it ends.
        connect(this, &QDialog::finished, m_chartWindow.data(), &QWidget::close);
    }
    m_chartWindow->show();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

void MainWindow::takeHandedOverReport(const std::string& reportPath) {
    if (!reportPath.empty())
        m_handedOverReport = reportPath;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // An editor or a message of this window stays above it, where the user can answer it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
    openWaitingReport();
}

void MainWindow::openWaitingReport() {
    if (!m_handedOverReport)
        return;
    // An editor, a message or the file dialog is open: a scan now would change the window under it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        QTimer::singleShot(250, this, &MainWindow::openWaitingReport);
        return;
    }
    const std::string reportPath = *std::exchange(m_handedOverReport, std::nullopt);
    openReport(reportPath);
}

void MainWindow::onRenameClicked() {
    const std::optional<std::string> renamed = RenamedReportPath(m_reportPath, daySpan());
    if (!renamed)
        return;
    // A second press after a rename: the file could only be refused as its own "existing" target.
    if (*renamed == m_reportPath) {
        MessageBox::show(this, tr("Файл уже называется «%1».").arg(DecodedPath(FileNamePart(m_reportPath))));
        return;
    }
    if (const FileMoveResult failure = MoveFileNoReplace(m_reportPath, *renamed)) {
        MessageBox::show(this, tr("Невозможно переименовать файл.\nЛибо файл с таким именем уже "
                                  "существует\n(%1),\nлибо диск защищен от записи.\n(%2)")
                                   .arg(FullDisplayPath(*renamed), SystemReason(failure->code)));
        return;
    }
    // The file has its new name whatever reading it again gives.
    m_reportPath = *renamed;
    showReportName();
    openReport(*renamed);
}

} // namespace korvid::ui
