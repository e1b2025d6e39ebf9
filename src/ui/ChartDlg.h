#pragma once

#include "ChartView.h"
#include "PlanSettings.h"
#include "SettingsLocation.h"
#include "TrafficTotals.h"

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class CChartDlg;
}

namespace korvid::ui {

// The chart window: the charts of the main window's last scan, the plan's two settings and the
// command that saves the picture. It shows what it is given and draws nothing of its own: the
// numbers come from the scan, the charts from ChartView.
class CChartDlg : public QWidget {
    Q_OBJECT

public:
    // Reads the plan from the settings file at `settingsPath` and stores its changes there.
    explicit CChartDlg(SettingsFile settingsFile, QWidget* parent = nullptr);
    ~CChartDlg() override;

    // The charts of the scan of `reportPath` that gave `totals`, in place of the ones shown.
    void ShowReport(const std::string& reportPath, std::shared_ptr<const TrafficTotals> totals);

    ChartView* view() const { return m_view; }

    // "Сохранить...": asks for a file and writes the picture there as PNG or SVG.
    void OnSave();

private:
    void OnPlanLimitEdited();
    void OnBillingDayEdited();
    void ShowPlanFields();
    void Redraw();
    void OnBarHovered(const QString& text);

    std::unique_ptr<Ui::CChartDlg> m_ui;
    SettingsFile m_settingsFile;
    std::string m_reportPath;
    // The sums of the scan shown, as its result text was made, and the plan the settings hold.
    std::shared_ptr<const TrafficTotals> m_totals = std::make_shared<const TrafficTotals>();
    PlanSettings m_plan;
    ChartView* m_view = nullptr;
};

} // namespace korvid::ui
