#pragma once

#include "ChartView.h"
#include "PlanSettings.h"
#include "SettingsLocation.h"
#include "TrafficTotals.h"

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class ChartWindow;
}

namespace korvid::ui {

// The chart window: the charts of the main window's last scan, the plan's two settings and the
// command that saves the picture. It shows what it is given and draws nothing of its own: the
// numbers come from the scan, the charts from ChartView.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the plan from `settingsFile` and stores its changes there.
    explicit ChartWindow(SettingsFile settingsFile, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // The charts of the scan of `reportPath` that gave `totals`, in place of the ones shown.
    void showReport(const std::string& reportPath, std::shared_ptr<const TrafficTotals> totals);

    ChartView* view() const { return m_view; }

private slots:
    // "Сохранить...": asks for a file and writes the picture there as PNG or SVG.
    void onSaveClicked();
    void onPlanLimitEdited();
    void onBillingDayEdited();
    void showHoverText(const QString& text);

private:
    void showPlanFields();
    void redraw();

    std::unique_ptr<Ui::ChartWindow> m_ui;
    SettingsFile m_settingsFile;
    std::string m_reportPath;
    // The sums of the scan shown, as its result text was made, and the plan the settings hold.
    std::shared_ptr<const TrafficTotals> m_totals = std::make_shared<const TrafficTotals>();
    PlanSettings m_plan;
    ChartView* m_view = nullptr;
};

} // namespace korvid::ui
