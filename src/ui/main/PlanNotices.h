// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistorySnapshot.h"
#include "report/TrafficTotals.h"
#include "settings/SettingsLocation.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace korvid::ui {

class DesktopNotifier;

// The desktop notice of an opened report's plan ("Предупреждать о лимите", PlanNotify): sent when
// the plan warns or the allowance is used up, once per billing period and state (PlanNotified
// remembers the last one shown), and never for a billing period that has ended.
class PlanNotices : public QObject {
    Q_OBJECT

public:
    PlanNotices(SettingsFile settingsFile, QObject* parent);

    // The plan of the report just opened as scan `scan`: at once, or, when the history is to take
    // the report (`historyTakesIt`), once the history has answered that scan, so that the plan is
    // the one the chart window shows then.
    void considerOpened(std::uint64_t scan, std::shared_ptr<const TrafficTotals> totals, bool historyTakesIt);

public slots:
    // What the history holds now: the notice that waits for this snapshot's scan is considered.
    void onHistoryUpdated(std::shared_ptr<const HistorySnapshot> snapshot);

private:
    // The report's plan with the settings as stored now: over the history of `snapshot` when it
    // holds the report (as the chart window counts it), else the report's own.
    void consider(const TrafficTotals& totals, const HistorySnapshot* snapshot);

    SettingsFile m_settingsFile;
    DesktopNotifier* m_notifier;
    // The opened report whose notice waits for the history's answer to its scan.
    std::uint64_t m_waitingScan = 0;
    std::shared_ptr<const TrafficTotals> m_waitingTotals;
};

} // namespace korvid::ui
