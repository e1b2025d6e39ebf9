// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/HistoryKeeper.h"

#include "history/HistoryStore.h"

namespace korvid::ui {

HistoryKeeper::HistoryKeeper(SettingsFile historyFile, QObject* parent)
    : QObject(parent), m_file(std::move(historyFile)) {
    qRegisterMetaType<std::shared_ptr<const HistorySnapshot>>();
    m_thread.setObjectName(QStringLiteral("history"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

HistoryKeeper::~HistoryKeeper() {
    // Queued behind the work already asked for, so that every report scanned is added.
    QMetaObject::invokeMethod(
        m_worker, [thread = &m_thread] { thread->quit(); }, Qt::QueuedConnection);
    m_thread.wait();
}

void HistoryKeeper::remember(std::uint64_t scan, const std::string& reportPath, bool usePeriods,
                             const PeriodList& periods) {
    post(Request{Request::Kind::Remember, scan, reportPath, usePeriods, periods});
}

void HistoryKeeper::reread(std::uint64_t scan, const std::string& reportPath, bool usePeriods,
                           const PeriodList& periods) {
    post(Request{Request::Kind::Reread, scan, reportPath, usePeriods, periods});
}

void HistoryKeeper::forgetAll(std::uint64_t scan, bool usePeriods, const PeriodList& periods) {
    post(Request{Request::Kind::ForgetAll, scan, {}, usePeriods, periods});
}

void HistoryKeeper::post(Request request) {
    QMetaObject::invokeMethod(
        m_worker,
        [this, file = m_file, state = m_state, request = std::move(request)] {
            auto snapshot = std::make_shared<const HistorySnapshot>(work(file, *state, request));
            // Dropped with this object if it is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, snapshot] {
                    m_latest = snapshot;
                    emit updated(snapshot);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

HistorySnapshot HistoryKeeper::work(const SettingsFile& file, WorkerState& state, const Request& request) {
    HistorySnapshot snapshot;
    snapshot.scan = request.scan;
    if (request.kind != Request::Kind::Reread) {
        auto opened = HistoryStore::OpenForWriting(file.path, file.perUser);
        std::optional<HistoryError> error;
        if (auto* failure = std::get_if<HistoryError>(&opened)) {
            error = std::move(*failure);
        } else if (request.kind == Request::Kind::Remember) {
            error = std::get<HistoryStore>(opened).AddReport(request.reportPath).error;
        } else {
            error = std::get<HistoryStore>(opened).ForgetAll().error;
        }
        if (request.kind == Request::Kind::Remember) {
            state.heldReport = error ? std::nullopt : std::optional<std::string>(request.reportPath);
            state.lastAddError = std::move(error);
        } else if (!error) {
            state.heldReport.reset();
            state.lastAddError.reset();
        } else {
            snapshot.clearError = std::move(error);
        }
    }
    snapshot.holdsReport = state.heldReport && *state.heldReport == request.reportPath;
    snapshot.lastAddError = state.lastAddError;
    snapshot.reading = ReadHistory(file.path, request.usePeriods, request.periods);
    return snapshot;
}

} // namespace korvid::ui
