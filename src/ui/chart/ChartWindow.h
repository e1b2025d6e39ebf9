// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistorySnapshot.h"
#include "plan/PlanSettings.h"
#include "report/TrafficTotals.h"
#include "settings/SettingsLocation.h"
#include "settings/WindowPlacement.h"
#include "ui/chart/ChartTables.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/WhatIfPage.h"

#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QLineEdit;

namespace korvid::ui {
class NumberTable;
}

namespace Ui {
class ChartWindow;
}

namespace korvid::ui {

// The chart window: the charts of the main window's last scan, the plan's two settings and the
// command that saves the picture. It opens where it was last closed (stored in the settings file),
// fitted into the screen, and closes on Esc and Ctrl+W. It shows what it is given and draws nothing of its own: the
// numbers come from the scan, the charts from ChartView.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the plan from `settingsFile` and stores its changes there.
    explicit ChartWindow(SettingsFile settingsFile, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // The charts of the scan of `reportPath` that gave `totals`, in place of the ones shown. `scan`
    // tells which of the history's snapshots answers this scan.
    void showReport(const std::string& reportPath, std::shared_ptr<const TrafficTotals> totals, std::uint64_t scan = 0);

    // What the report history at `path` holds now: the months chart, the history's line and, once
    // the history holds the shown report, the plan counted over its sessions. A null snapshot: not
    // read yet. Until the first call the window offers no history.
    void showHistory(const std::string& path, std::shared_ptr<const HistorySnapshot> snapshot);

    // The sessions of the shown report (null when there were too many to keep) and how the periods
    // split them: what the "Что если" tab counts, or the history's sessions once it holds the report.
    void showSessions(std::shared_ptr<const ReportSessions> sessions, bool usePeriods, PeriodList periods);

    ChartView* view() const { return m_view; }
    // The "Что если" tab.
    WhatIfPage* whatIf() const { return m_whatIf; }
    // The "Таблица" view: the same numbers as the charts, in tables.
    ChartTables* tables() const { return m_tables; }
    // Where the window stands now, as it is stored when it closes.
    WindowPlacement placement() const;
    // Where "Сохранить..." starts: the folder of the last save, which outlives this window.
    void setLastSaveFolder(const std::optional<std::string>& folder);

protected:
    // Stores where the window stood, for its next opening, and what the plan fields hold.
    void closeEvent(QCloseEvent* event) override;

signals:
    // "Хранить историю отчётов" changed, after the setting was stored.
    void keepHistoryChanged(bool keepHistory);
    // "Очистить историю...", confirmed.
    void clearHistoryRequested();
    // "Добавить как период" on the "Что если" tab.
    void addPeriodRequested(const korvid::Period& period);
    // "Забыть отчёт...", confirmed, for the report recorded with `reportPath`.
    void forgetReportRequested(const std::string& reportPath);
    // "Начать новую историю": the damaged history is to be put aside.
    void newHistoryRequested();
    // "Сохранить..." wrote a file in `folder`.
    void savedInFolder(const std::optional<std::string>& folder);

private slots:
    // "Сохранить...": asks for a file and writes there what the tab shown holds: the picture of
    // the charts as PNG or SVG, or the tables as CSV.
    void onSaveClicked();
    void showWhatSaveSaves();
    // A plan field typed into: its value counts at once where the field takes it.
    void onPlanFieldEdited();
    // Stores what the fields hold and the settings do not yet.
    void storePlan();
    // Marks each field whose text is refused and says why under them.
    void showFieldProblems();
    void showHoverText(const QString& text);
    void onKeepHistoryToggled(bool keepHistory);
    // "Предупреждать о лимите": the desktop notice of the plan, stored at once.
    void onPlanNotifyToggled(bool notify);
    void onClearHistoryClicked();
    void onForgetReportClicked();
    void onNewHistoryClicked();
    // "Забыть отчёт..." is on while a report of the list is selected.
    void showForgetCommand();

private:
    // Opens where it was last closed, or fitted into the screen of the main window.
    void place(const std::optional<WindowPlacement>& stored);
    void showPlanFields();
    // The fields of the plan, as they stand in the window.
    QList<QLineEdit*> planFields() const;
    void redraw();
    // What the window draws and saves: the scan's charts, with the history's while it is kept.
    ChartModel model() const;
    // Whether the charts, the list and the "Что если" tab count the history: it is offered, kept
    // and could be read.
    bool historyShown() const;
    // Whether they count the shown report's sessions from it: it holds them, split as this scan.
    bool historyHoldsReport() const;
    void showHistoryLine();
    // The list of the reports the history holds, on the tab "История".
    void showReports();
    // Says how a change the user asked of the history went, where it failed or moved a file.
    void tellHistoryChange();
    // The recorded report selected in the list; none when no row is.
    std::optional<RecordedReport> selectedReport() const;
    void savePicture();
    void saveTables(const std::vector<ChartTable>& tables);
    // Gives the "Что если" tab the sessions the charts count: the history's while it is kept and
    // holds the report, else the report's.
    void updateWhatIf();
    void rememberSaveFolder(const std::string& savedPath);

    std::unique_ptr<Ui::ChartWindow> m_ui;
    SettingsFile m_settingsFile;
    std::string m_reportPath;
    // The sums of the scan shown, as its result text was made, and the plan the settings hold.
    std::shared_ptr<const TrafficTotals> m_totals = std::make_shared<const TrafficTotals>();
    PlanSettings m_plan;
    PlanSettings m_storedPlan; // as the settings file holds it, or was last asked to
    ChartView* m_view = nullptr;
    ChartTables* m_tables = nullptr;
    NumberTable* m_reports = nullptr;
    std::vector<RecordedReport> m_listedReports; // what the list shows, row by row
    std::uint64_t m_scan = 0;
    bool m_showsReport = false;               // until showReport, the history alone
    std::optional<std::string> m_historyPath; // none: the window offers no history
    std::shared_ptr<const HistorySnapshot> m_history;
    std::optional<std::string> m_lastSaveFolder;
    WhatIfPage* m_whatIf = nullptr;
    std::shared_ptr<const ReportSessions> m_sessions;
    bool m_usePeriods = false;
    PeriodList m_periods;
};

} // namespace korvid::ui
