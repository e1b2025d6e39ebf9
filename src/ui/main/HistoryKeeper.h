// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistorySnapshot.h"
#include "periods/Period.h"
#include "settings/SettingsLocation.h"

#include <QObject>
#include <QThread>

#include <cstdint>
#include <memory>
#include <string>

namespace korvid::ui {

// The window's report history, kept on a worker thread so that the window never waits for the
// database: each call queues its work and returns at once, and `updated` brings what the history
// holds afterwards. The work runs in the order it was asked for.
class HistoryKeeper : public QObject {
    Q_OBJECT

public:
    explicit HistoryKeeper(SettingsFile historyFile, QObject* parent = nullptr);
    // Waits until the work asked for is done: no add is cut off or left out.
    ~HistoryKeeper() override;

    const std::string& path() const { return m_file.path; }

    // Adds the report scanned as `scan`, then reads the history split as that scan was.
    void remember(std::uint64_t scan, const std::string& reportPath, bool usePeriods, const PeriodList& periods);
    // Reads the history again for a new scan of a report (a new split), without adding it.
    void reread(std::uint64_t scan, const std::string& reportPath, bool usePeriods, const PeriodList& periods);
    // Empties the history, then reads it.
    void forgetAll(std::uint64_t scan, bool usePeriods, const PeriodList& periods);

    // The last snapshot `updated` brought; null before the first.
    std::shared_ptr<const HistorySnapshot> latest() const { return m_latest; }

signals:
    void updated(std::shared_ptr<const HistorySnapshot> snapshot);

private:
    struct Request {
        enum class Kind { Remember, Reread, ForgetAll };
        Kind kind;
        std::uint64_t scan;
        std::string reportPath;
        bool usePeriods;
        PeriodList periods;
    };
    // What the worker remembers between requests; only the worker thread touches it.
    struct WorkerState {
        std::optional<std::string> heldReport; // the report whose add succeeded last
        std::optional<HistoryError> lastAddError;
    };

    void post(Request request);
    static HistorySnapshot work(const SettingsFile& file, WorkerState& state, const Request& request);

    SettingsFile m_file;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread
    std::shared_ptr<WorkerState> m_state = std::make_shared<WorkerState>();
    std::shared_ptr<const HistorySnapshot> m_latest;
};

} // namespace korvid::ui
