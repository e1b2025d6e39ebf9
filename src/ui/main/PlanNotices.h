// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistorySnapshot.h"
#include "report/TrafficTotals.h"
#include "settings/SettingsLocation.h"

#include <QObject>

namespace korvid::ui {

class DesktopNotifier;

// The desktop notice of an opened report's plan ("Предупреждать о лимите", PlanNotify): sent when
// the plan warns or the allowance is used up, once per billing period and state (PlanNotified
// remembers the last one shown), and never for a billing period that has ended.
class PlanNotices : public QObject {
    Q_OBJECT

public:
    PlanNotices(SettingsFile settingsFile, QObject* parent);

    // The report's plan with the settings as stored now: over the history of `snapshot` when it
    // holds the report (as the chart window counts it), else the report's own.
    void consider(const TrafficTotals& totals, const HistorySnapshot* snapshot);

private:
    SettingsFile m_settingsFile;
    DesktopNotifier* m_notifier;
};

} // namespace korvid::ui
