// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistorySnapshot.h"
#include "history/HistoryStore.h"
#include "periods/Period.h"
#include "settings/SettingsLocation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace korvid::ui {

// The window's report history, kept on a worker thread so that the window never waits for the
// database: each call queues its work and returns at once, and `updated` brings what the history
// holds afterwards. The work runs in the order it was asked for.
//
// An add that is not done yet waits on a list (PendingAdds) that close() writes beside the
// settings: one that another process's lock kept out longer than an add waits, and those the
// window's closing gave up. The next keeper on those settings adds them first, and a report that
// is opened again is added again anyway.
class HistoryKeeper : public QObject {
    Q_OBJECT

public:
    // How long the work already asked for may go on once the window has closed; then what still
    // waits for another process's lock, or is at work, gives up and is rolled back.
    static constexpr std::chrono::milliseconds kGraceAtClose{1000};
    // How long an add left by an earlier window waits for another process's lock: what this window
    // asks for comes behind it. The first one kept out leaves the rest for the next start.
    static constexpr std::chrono::milliseconds kRetryLockWait{2000};

    // `pendingFile`: the list of adds still to be made (PendingAdds::PathBeside the settings), its
    // folders made at its first write when it is the user's.
    HistoryKeeper(SettingsFile historyFile, SettingsFile pendingFile, QObject* parent = nullptr);
    // Closes (see close()) and waits for the worker: kGraceAtClose at most, then a moment for what
    // still runs to give up.
    ~HistoryKeeper() override;

    const std::string& path() const { return m_file.path; }

    // Adds the report scanned as `scan`, then reads the history split as that scan was.
    void remember(std::uint64_t scan, const std::string& reportPath, bool usePeriods, const PeriodList& periods);
    // Reads the history again for a new scan of a report (a new split), without adding it.
    void reread(std::uint64_t scan, const std::string& reportPath, bool usePeriods, const PeriodList& periods);
    // Empties the history, then reads it.
    void forgetAll(std::uint64_t scan, bool usePeriods, const PeriodList& periods);
    // Moves the history file aside (MoveHistoryAside, under today's date), so that a new, empty
    // history begins in its place; then reads it. The snapshot's `movedAside` tells where it went.
    void startNewHistory(std::uint64_t scan, bool usePeriods, const PeriodList& periods);
    // Forgets the reports recorded with `forgottenPath`, or with the content of the file there, as
    // korvid-count --forget does, then reads the history for the scan of `reportPath`.
    void forget(std::uint64_t scan, const std::string& reportPath, const std::string& forgottenPath, bool usePeriods,
                const PeriodList& periods);

    // The window has closed: no more work is taken, and the adds not done yet are written down for
    // the next start. Returns at once; the work asked for before has kGraceAtClose to end.
    void close();

    // The last snapshot `updated` brought; null before the first.
    std::shared_ptr<const HistorySnapshot> latest() const { return m_latest; }

signals:
    void updated(std::shared_ptr<const HistorySnapshot> snapshot);

private:
    struct Request {
        enum class Kind { Remember, Retry, Reread, ForgetAll, StartNew, Forget };
        Kind kind;
        std::uint64_t scan;
        std::string reportPath;
        bool usePeriods;
        PeriodList periods;
        std::string forgottenPath = {};
    };
    // What the worker remembers between requests; only the worker thread touches it.
    struct WorkerState {
        std::optional<std::string> heldReport; // the report whose add succeeded last
        std::optional<HistoryError> lastAddError;
        // Open from the first change on, so that the file is checked once (see HistoryStore), until
        // the path names another file.
        std::optional<HistoryStore> store;
        std::uint64_t storeDevice = 0;
        std::uint64_t storeInode = 0;
        bool retriesKeptOut = false; // another process held the history when an earlier window's add was tried
    };
    // Shared by the window's thread and the worker.
    struct Control {
        std::stop_source stop;           // asked for once the grace after closing is over
        std::atomic<bool> closed{false}; // nobody looks at readings any more
    };
    struct Outcome {
        HistorySnapshot snapshot;
        bool read = false;       // the snapshot holds a reading to show
        bool stillWaits = false; // the add of the request's report is to be made again
    };

    void post(Request request);
    void answered(const Request& request, Outcome& outcome);
    void saveWaiting();
    static Outcome work(const SettingsFile& file, WorkerState& state, Control& control, const Request& request);
    static std::variant<HistoryStore*, HistoryError> writingStore(const SettingsFile& file, WorkerState& state,
                                                                  std::stop_token stop);

    SettingsFile m_file;
    SettingsFile m_pendingFile;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread
    std::shared_ptr<WorkerState> m_state = std::make_shared<WorkerState>();
    std::shared_ptr<Control> m_control = std::make_shared<Control>();
    std::shared_ptr<const HistorySnapshot> m_latest;
    std::vector<std::string> m_waiting; // the reports whose add is not done yet, oldest first
    std::vector<std::string> m_saved;   // what the list's file holds
    QElapsedTimer m_sinceClose;         // valid once closed
};

} // namespace korvid::ui
