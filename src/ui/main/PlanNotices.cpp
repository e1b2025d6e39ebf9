// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/PlanNotices.h"

#include "history/HistoryStore.h"
#include "periods/DayNumber.h"
#include "plan/HistoryPlan.h"
#include "plan/PlanNotice.h"
#include "settings/SettingsStore.h"
#include "ui/common/DesktopNotifier.h"

#include <utility>

namespace korvid::ui {

// Decides whether an opened report calls for a desktop notice about its plan. considerOpened()
// either judges the totals at once or keeps them with their scan number until onHistoryUpdated()
// brings a snapshot of that scan; both ways end in consider(). At most one report waits, and
// opening another replaces or drops it.
PlanNotices::PlanNotices(SettingsFile settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(std::move(settingsFile)), m_notifier(new DesktopNotifier(this)) {}

void PlanNotices::considerOpened(std::uint64_t scan, std::shared_ptr<const TrafficTotals> totals, bool historyTakesIt) {
    if (historyTakesIt) {
        m_waitingScan = scan;
        m_waitingTotals = std::move(totals);
        return;
    }
    m_waitingTotals.reset();
    consider(*totals, nullptr);
}

void PlanNotices::onHistoryUpdated(std::shared_ptr<const HistorySnapshot> snapshot) {
    // A snapshot of another scan leaves the report waiting. The exchange empties the slot, so a
    // second snapshot of the same scan finds nothing to consider.
    if (m_waitingTotals && snapshot->scan == m_waitingScan)
        consider(*std::exchange(m_waitingTotals, nullptr), snapshot.get());
}

void PlanNotices::consider(const TrafficTotals& totals, const HistorySnapshot* snapshot) {
    const SettingsStore store(m_settingsFile.path, m_settingsFile.perUser);
    const StoredSettings stored = store.Load();
    if (!stored.planNotify)
        return;
    const DatedTraffic report = DatedTrafficOf(totals);
    std::optional<PlanForecast> plan = ForecastPlan(report, stored.plan);
    // The report's own forecast stands when the history lacks the report, was read with an error
    // or yields no forecast.
    if (snapshot && snapshot->holdsReport && !snapshot->reading.error) {
        if (std::optional<HistoryPlan> counted = ForecastPlanOverHistory(
                report, snapshot->reading.traffic, CoveredSpansOf(snapshot->reading.reports), stored.plan))
            plan = std::move(counted->forecast);
    }
    if (!plan)
        return;
    const std::optional<PlanNotice> notice =
        PlanNoticeToSend(*plan, stored.planNotified, DayNumber(LocalMomentNow()).value_or(0));
    if (!notice)
        return;
    // Remembered only once shown: a desktop without the service gets the notice when it has one.
    // A failed write goes untold, as nothing the user did asked for it; the notice comes again.
    m_notifier->send(QString::fromStdString(notice->summary), QString::fromStdString(notice->body),
                     [store, notified = notice->notified] { store.StorePlanNotified(notified); });
}

} // namespace korvid::ui
