// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/HistoryKeeper.h"

#include "history/HistoryAside.h"
#include "history/PendingAdds.h"
#include "history/RecordedContent.h"
#include "periods/DayNumber.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <sys/stat.h>

namespace korvid::ui {

// Runs all work on the history file on one worker thread, so that a slow or locked file does not
// hold up the window. Each public call becomes a Request that post() queues to the worker; work()
// carries it out, and answered() takes the Outcome back on this object's thread, updates the list
// of waiting reports and emits a new snapshot. Retries of reports left from earlier are queued in
// the constructor, ahead of any other request. After close() no request is accepted, and the
// destructor waits for the thread to end.
HistoryKeeper::HistoryKeeper(SettingsFile historyFile, SettingsFile pendingFile, QObject* parent)
    : QObject(parent), m_file(std::move(historyFile)), m_pendingFile(std::move(pendingFile)) {
    qRegisterMetaType<std::shared_ptr<const HistorySnapshot>>();
    m_thread.setObjectName(QStringLiteral("history"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // What an earlier window left undone comes first.
    m_waiting = m_saved = PendingAdds::Load(m_pendingFile.path);
    for (const std::string& report : m_waiting)
        post(Request{Request::Kind::Retry, 0, report, false, {}});
}

HistoryKeeper::~HistoryKeeper() {
    close();
    // The grace counts from close(), not from here: with a grace of 3000 ms and close() called
    // 1000 ms ago, 2000 ms are left. The result is held at 0 or above because -1 would mean no
    // deadline at all.
    const qint64 left = kGraceAtClose.count() - m_sinceClose.elapsed();
    if (!m_thread.wait(QDeadlineTimer(std::max<qint64>(left, 0)))) {
        // The quit is queued behind the remaining requests, so they still run, but work() returns
        // from each at once when it sees the stop. The second wait has no limit, since the thread
        // must have ended before its QThread is destroyed.
        m_control->stop.request_stop();
        m_thread.wait();
    }
}

void HistoryKeeper::close() {
    if (m_sinceClose.isValid())
        return;
    m_sinceClose.start();
    // The worker reads this flag to skip reading the history for a window that no longer shows it.
    m_control->closed = true;
    // Written now, while this window still owns its settings: an add that ends during the grace
    // stays on the list, and the next start finds it recorded already.
    saveWaiting();
    // Queued behind the work already asked for.
    QMetaObject::invokeMethod(
        m_worker, [thread = &m_thread] { thread->quit(); }, Qt::QueuedConnection);
}

void HistoryKeeper::remember(std::uint64_t scan, const std::string& reportPath, bool usePeriods,
                             const PeriodList& periods) {
    if (m_sinceClose.isValid())
        return;
    // A report already waiting is listed once but still posted, as the caller wants a fresh
    // reading. The list is written to its file at the next answer or at close().
    if (std::find(m_waiting.begin(), m_waiting.end(), reportPath) == m_waiting.end())
        m_waiting.push_back(reportPath);
    post(Request{Request::Kind::Remember, scan, reportPath, usePeriods, periods});
}

void HistoryKeeper::reread(std::uint64_t scan, const std::string& reportPath, bool usePeriods,
                           const PeriodList& periods) {
    if (!m_sinceClose.isValid())
        post(Request{Request::Kind::Reread, scan, reportPath, usePeriods, periods});
}

void HistoryKeeper::forgetAll(std::uint64_t scan, bool usePeriods, const PeriodList& periods) {
    if (!m_sinceClose.isValid())
        post(Request{Request::Kind::ForgetAll, scan, {}, usePeriods, periods});
}

void HistoryKeeper::startNewHistory(std::uint64_t scan, bool usePeriods, const PeriodList& periods) {
    if (!m_sinceClose.isValid())
        post(Request{Request::Kind::StartNew, scan, {}, usePeriods, periods});
}

void HistoryKeeper::forget(std::uint64_t scan, const std::string& reportPath, const std::string& forgottenPath,
                           bool usePeriods, const PeriodList& periods) {
    if (!m_sinceClose.isValid())
        post(Request{Request::Kind::Forget, scan, reportPath, usePeriods, periods, forgottenPath});
}

void HistoryKeeper::post(Request request) {
    // The worker's event loop takes the requests one at a time in the order posted, so the
    // WorkerState is touched by that thread alone and needs no lock.
    QMetaObject::invokeMethod(
        m_worker,
        [this, file = m_file, state = m_state, control = m_control, request = std::move(request)] {
            // Held by a shared pointer so that answered() can move the snapshot out, although the
            // lambda's own captures are const.
            auto outcome = std::make_shared<Outcome>(work(file, *state, *control, request));
            // Dropped with this object if it is gone by then.
            QMetaObject::invokeMethod(
                this, [this, request, outcome] { answered(request, *outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void HistoryKeeper::answered(const Request& request, Outcome& outcome) {
    const bool adds = request.kind == Request::Kind::Remember || request.kind == Request::Kind::Retry;
    // An add that failed for good leaves the list as well; only one marked stillWaits is kept for
    // another try.
    if (adds && !outcome.stillWaits)
        m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), request.reportPath), m_waiting.end());
    if (m_sinceClose.isValid())
        return;
    saveWaiting();
    // A new snapshot is built each time, because receivers may still hold the last one. An answer
    // without a reading, such as a retry's, reuses the latest; before the first reading there is
    // none, and nothing is emitted.
    std::shared_ptr<HistorySnapshot> snapshot;
    if (outcome.read)
        snapshot = std::make_shared<HistorySnapshot>(std::move(outcome.snapshot));
    else if (m_latest)
        snapshot = std::make_shared<HistorySnapshot>(*m_latest); // what is shown, with the list as it is now
    else
        return;
    snapshot->waitingReports = m_waiting;
    m_latest = snapshot;
    emit updated(m_latest);
}

void HistoryKeeper::saveWaiting() {
    // m_saved mirrors the file's contents, so an unchanged list is not written again. After a
    // failed save it stays as it was, and the next call tries once more.
    if (m_waiting == m_saved)
        return;
    // Where the list cannot be written, the reports wait only until this window closes.
    if (!PendingAdds::Save(m_pendingFile.path, m_waiting, m_pendingFile.perUser))
        m_saved = m_waiting;
}

std::variant<HistoryStore*, HistoryError> HistoryKeeper::writingStore(const SettingsFile& file, WorkerState& state,
                                                                      std::stop_token stop) {
    struct stat status {};
    // The open store is reused only while the path still leads to the file it was opened on. If
    // that file was deleted or replaced, device and inode no longer match, and writing on would go
    // to the old file.
    const bool sameFile = state.store && ::stat(file.path.c_str(), &status) == 0 &&
                          status.st_dev == state.storeDevice && status.st_ino == state.storeInode;
    if (sameFile)
        return &*state.store;
    state.store.reset();
    auto opened = HistoryStore::OpenForWriting(file.path, file.perUser, std::move(stop));
    if (auto* error = std::get_if<HistoryError>(&opened))
        return std::move(*error);
    state.store.emplace(std::move(std::get<HistoryStore>(opened)));
    // A file that cannot be looked at is opened again next time.
    const bool known = ::stat(file.path.c_str(), &status) == 0;
    state.storeDevice = known ? status.st_dev : 0;
    state.storeInode = known ? status.st_ino : 0;
    return &*state.store;
}

HistoryKeeper::Outcome HistoryKeeper::work(const SettingsFile& file, WorkerState& state, Control& control,
                                           const Request& request) {
    using Kind = Request::Kind;
    Outcome outcome;
    HistorySnapshot& snapshot = outcome.snapshot;
    snapshot.scan = request.scan;
    const std::stop_token stop = control.stop.get_token();
    const bool adds = request.kind == Kind::Remember || request.kind == Kind::Retry;
    // Once one retry has met a locked file, the rest give up without trying: of five waiting
    // reports, one waits for the lock and four return at once, still on the list.
    if (stop.stop_requested() || (request.kind == Kind::Retry && state.retriesKeptOut)) {
        outcome.stillWaits = adds;
        return outcome;
    }
    std::optional<HistoryError> error;
    if (adds || request.kind == Kind::ForgetAll || request.kind == Kind::Forget) {
        auto store = writingStore(file, state, stop);
        if (auto* failure = std::get_if<HistoryError>(&store)) {
            error = std::move(*failure);
        } else {
            HistoryStore& history = *std::get<HistoryStore*>(store);
            // Set for every request, since the same store serves retries with their own wait and
            // the user's commands with the usual one.
            history.SetLockWait(request.kind == Kind::Retry ? kRetryLockWait : SqliteConnection::kBusyTimeout);
            error = adds                           ? history.AddReport(request.reportPath).error
                    : request.kind == Kind::Forget ? history.Forget(request.forgottenPath).error
                                                   : history.ForgetAll().error;
        }
    } else if (request.kind == Kind::StartNew) {
        // Closed before the move, so that no open connection keeps hold of the file being set
        // aside.
        state.store.reset();
        snapshot.movedAside = MoveHistoryAside(file.path, DateOf(LocalMomentNow()));
        if (!snapshot.movedAside->error) {
            state.heldReport.reset();
            state.lastAddError.reset();
        }
    }
    // Kept out by another process's lock, or given up at the close: worth another try later.
    const bool keptOut = error && error->kind == HistoryError::Kind::Busy;
    // For example, an add that fails with a kind other than Busy while no stop is requested gives
    // false, and its report leaves the list.
    outcome.stillWaits = adds && error && (keptOut || stop.stop_requested());
    if (request.kind == Kind::Retry && keptOut)
        state.retriesKeptOut = true;
    if (request.kind == Kind::Remember) {
        // Reads `error` before the next line moves it away. A failed add also clears the report
        // held before.
        state.heldReport = error ? std::nullopt : std::optional<std::string>(request.reportPath);
        state.lastAddError = std::move(error);
    } else if (request.kind == Kind::ForgetAll) {
        if (!error) {
            state.heldReport.reset();
            state.lastAddError.reset();
        } else {
            snapshot.clearError = std::move(error);
        }
    } else if (request.kind == Kind::Forget) {
        snapshot.forgetError = std::move(error);
    }
    // What an earlier window left is added without a word, and nobody looks once the window has closed.
    if (request.kind == Kind::Retry || control.closed)
        return outcome;
    snapshot.holdsReport = state.heldReport && *state.heldReport == request.reportPath;
    snapshot.lastAddError = state.lastAddError;
    // Read after the write, so the snapshot includes the change just made; a failed write still
    // gets a reading, shown along with its error.
    snapshot.reading = ReadHistory(file.path, request.usePeriods, request.periods, stop);
    // Whether the held report is still recorded is judged by its content in the fresh reading, not
    // by comparing its path with the forgotten one.
    if (request.kind == Kind::Forget && state.heldReport && !IsContentRecorded(*state.heldReport, snapshot.reading.reports)) {
        state.heldReport.reset();
        snapshot.holdsReport = false;
    }
    outcome.read = true;
    return outcome;
}

} // namespace korvid::ui
