// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/TrafficCount.h"
#include "report/TrafficTotals.h"
#include "settings/SettingsLocation.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;

namespace Ui {
class MainWindow;
}

namespace korvid::ui {

class ChartWindow;
class HistoryKeeper;
class PeriodListCommands;
class PlanNotices;

// The main window. Its state is the report, the periods with their switch (PeriodListCommands) and
// the totals of the last scan; the controls show it. Every way of choosing a report (the command
// line, Open, a drop, a rename, a report handed over by a later start) ends in openReport.
class MainWindow : public QDialog {
    Q_OBJECT

public:
    // With the settings file the program finds for itself, or with `settingsFile`: the switch and
    // the periods are loaded from it at once, and every change is stored there. Every report scanned
    // goes into the report history the program finds for itself (see HistoryFileOfThisProgram),
    // unless the settings turn the history off.
    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(SettingsFile settingsFile, QWidget* parent = nullptr);
    // With the report history in `historyFile`, or with none at all (the chart window then offers
    // none either).
    MainWindow(SettingsFile settingsFile, std::optional<SettingsFile> historyFile, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window, opens `reportPath` unless it is empty, and runs the window until the user
    // closes it. The report is scanned once the window is shown, so that a message of the scan
    // stands over the window it concerns.
    int run(const std::string& reportPath);

    // Names the window after the report, shows its path and its totals. A report that cannot be read
    // is said so, and the window keeps the report it showed.
    void openReport(const std::string& reportPath);
    // Opens each report in turn (several chosen with Open, or dropped at once): each goes into the
    // history, and the last that can be read is the one shown.
    void openReports(const std::vector<std::string>& reportPaths);

    // How many bytes the sessions of a report opened from now on may take to be kept for a new split
    // (ReportSessions::kMaxBytes unless set); a report that states more is read again. Tests make a
    // small report one too large to keep.
    void setKeptSessionBytes(std::size_t bytes);

public slots:
    // A later start of the program handed over its report (as if it had been dropped on the window),
    // or only asked for the window (empty path). Either way the window comes to the front. While a
    // modal window of Korvid is open, the report waits until it has closed.
    void takeHandedOverReport(const std::string& reportPath);

protected:
    // The About item, offered in the window's context menu because the window menu is the window
    // manager's; then "График..." and the two links' addresses, which open them.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Takes file drops away from the edits and the list, and Enter away from the result box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onOpenClicked();
    void onRenameClicked();
    // "График...": the chart window of the last scan, opened once and raised when open.
    void showChart();
    // The About item of the context menu and F1: the about box, modal, for this one opening.
    void showAbout();
    void openWaitingReport();
    // The periods or the switch changed: the shown report is split anew.
    void onPeriodsChanged();
    // "Хранить историю отчётов" in the chart window: on again, the shown report is added at once.
    void onKeepHistoryChanged(bool keepHistory);
    void onClearHistoryRequested();
    // "График..." is on while there is something to draw: a report with days, or a history.
    void showChartCommand();
    // "Забыть отчёт..." in the chart window, confirmed: the history forgets the report.
    void onForgetReportRequested(const std::string& reportPath);
    // "Начать новую историю" in the chart window: the damaged history is put aside.
    void onNewHistoryRequested();

private:
    // The caption and the path box name the report.
    void showReportName();
    TrafficCount scanReport(const std::string& reportPath) const;
    void showTotals(TrafficTotals totals);
    // The notice beside the figures of a file that held no data session at all.
    void showSessionsNotice();
    // A new split of a report not kept in memory could not read it again.
    void showReportGone(const ScanFailure& failure);
    // After a scan has been shown: the history adds its report (or, without `add`, is read again for
    // the new split) on its own thread.
    void updateHistory(bool add);
    // Whether the chart window has a history to show without a report.
    bool historyToShow() const;
    void focusFirstTabStop();
    void watchChildren();
    bool takeFileDrag(QEvent* event);
    // "<first day> - <last day>" of the last scan; empty when it found no day.
    std::string daySpan() const;

    std::unique_ptr<Ui::MainWindow> m_ui;
    SettingsFile m_settingsFile;
    PeriodListCommands* m_periodList = nullptr;
    std::string m_reportPath; // the file system's bytes, exactly as given
    std::shared_ptr<const TrafficTotals> m_lastTotals; // null while no figures are shown
    // The last report's sessions, to split it anew without reading it again; null for a report
    // with more than m_keptSessionBytes of them.
    std::shared_ptr<const ReportSessions> m_lastSessions;
    std::size_t m_keptSessionBytes = ReportSessions::kMaxBytes;
    std::optional<std::string> m_handedOverReport; // waits for a modal window of Korvid to close
    QAction* m_aboutAction = nullptr;
    QAction* m_chartAction = nullptr;
    // The chart window follows every scan while it is open, and closes with this window.
    QPointer<ChartWindow> m_chartWindow;
    std::optional<std::string> m_chartSaveFolder; // where the chart window last saved a file
    HistoryKeeper* m_history = nullptr;
    bool m_keepHistory = true;
    std::uint64_t m_scan = 0;        // counts the scans shown, so that the history's answers find theirs
    PlanNotices* m_planNotices = nullptr;
};

} // namespace korvid::ui
