// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ParallelScan.h"

#include "report/CellNumbers.h"
#include "report/StretchScan.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace korvid {

namespace {

// How far the scans may run ahead of the joins: each stretch scanned and not yet joined holds its
// entries in memory.
constexpr std::size_t kStretchesAhead = 4;

// The stretches of one report, handed out to whichever thread is free and taken back in order.
class Stretches {
public:
    Stretches(const ReadBytesAt& read, std::uint64_t size, const ParallelScan::Shape& shape)
        : m_read(read), m_shape(shape),
          m_count(std::max<std::uint64_t>(1, (size + shape.stretchSize - 1) / shape.stretchSize)) {}

    std::size_t Count() const { return static_cast<std::size_t>(m_count); }
    std::uint64_t StartOf(std::size_t stretch) const { return stretch * std::uint64_t{m_shape.stretchSize}; }
    // The last stretch runs on to the end of the file, should the file have grown.
    std::uint64_t EndOf(std::size_t stretch) const {
        return stretch + 1 < m_count ? StartOf(stretch) + m_shape.stretchSize : UINT64_MAX;
    }

    // Scans `stretch` beginning `from` bytes of text into it, in the workspace of the thread; a
    // failure, or running out of memory, comes back as the result's failure.
    StretchScan::Result Scan(std::size_t stretch, std::uint64_t from, StretchScan::Workspace& workspace,
                             std::vector<StretchScan::Entry> entries = {}) const {
        try {
            return StretchScan::Scan(m_read, StartOf(stretch), EndOf(stretch), from, m_shape.blockSize, workspace,
                                     std::move(entries));
        } catch (...) {
            StretchScan::Result failed;
            failed.failure = FileErrorFromException(std::current_exception());
            return failed;
        }
    }

    // The second thread's work: scans stretches as long as there are any it may take.
    void Help() {
        StretchScan::Workspace workspace;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_stopping || MayTake(); });
            if (m_stopping)
                return;
            ScanNext(lock, workspace);
        }
    }

    // The result of `stretch`, the next in order; this thread scans stretches in `workspace` while
    // it waits.
    StretchScan::Result Take(std::size_t stretch, StretchScan::Workspace& workspace) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (const auto done = m_done.find(stretch); done != m_done.end()) {
                StretchScan::Result result = std::move(done->second);
                m_done.erase(done);
                m_joined = stretch + 1;
                m_changed.notify_all();
                return result;
            }
            if (MayTake())
                ScanNext(lock, workspace);
            else
                m_changed.wait(lock);
        }
    }

    // Room for the entries of a stretch to come, once those of one before are handed over.
    void GiveBack(std::vector<StretchScan::Entry> entries) {
        std::lock_guard lock(m_mutex);
        m_spareEntries.push_back(std::move(entries));
    }

    void Stop() {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }

private:
    bool MayTake() const { return m_nextToScan < m_count && m_nextToScan < m_joined + kStretchesAhead; }

    void ScanNext(std::unique_lock<std::mutex>& lock, StretchScan::Workspace& workspace) {
        const auto stretch = static_cast<std::size_t>(m_nextToScan++);
        std::vector<StretchScan::Entry> entries;
        if (!m_spareEntries.empty()) {
            entries = std::move(m_spareEntries.back());
            m_spareEntries.pop_back();
        }
        lock.unlock();
        StretchScan::Result result = Scan(stretch, 0, workspace, std::move(entries));
        lock.lock();
        m_done.emplace(stretch, std::move(result));
        m_changed.notify_all();
    }

    const ReadBytesAt& m_read;
    const ParallelScan::Shape m_shape;
    const std::uint64_t m_count;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_nextToScan = 0;
    std::uint64_t m_joined = 0; // stretches taken back
    bool m_stopping = false;
    std::map<std::size_t, StretchScan::Result> m_done;
    std::vector<std::vector<StretchScan::Entry>> m_spareEntries;
};

// The second thread, stopped and waited for however the scan ends.
class Helper {
public:
    Helper(Stretches& stretches, bool wanted) : m_stretches(stretches) {
        if (!wanted || stretches.Count() < 2)
            return;
        try {
            m_thread = std::thread([&stretches] { stretches.Help(); });
        } catch (const std::system_error&) {
            // Without a second thread, this one scans every stretch.
        }
    }
    ~Helper() {
        m_stretches.Stop();
        if (m_thread.joinable())
            m_thread.join();
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

private:
    Stretches& m_stretches;
    std::thread m_thread;
};

// The entries of the stretches, handed over in order as entries of the whole report: what a
// stretch's scan could not know is taken from what the stretches before it stated.
class Joined {
public:
    explicit Joined(const CellReader::Consumer& consumer) : m_consumer(consumer) {}

    void HandOver(const StretchScan::Entry& entry) {
        if (entry.hasDate)
            SetDate(entry.day, entry.month, entry.year);
        else if (m_entry.dayKey != m_stated.dayKey || m_entry.day != m_stated.day || m_entry.month != m_stated.month ||
                 m_entry.year != m_stated.year) [[unlikely]]
            SetDate(m_stated);
        if (entry.hasTime) {
            m_entry.minuteOfDay = entry.minuteOfDay;
            m_entry.second = entry.second;
            m_entry.hasTime = true;
        } else {
            m_entry.minuteOfDay = m_stated.minuteOfDay;
            m_entry.second = m_stated.second;
            m_entry.hasTime = m_stated.hasTime;
        }
        m_entry.kilobytes = entry.kilobytes;
        m_consumer(m_entry);
    }

    // After a stretch: what it stated last is what the next one could not know.
    void Stated(const VolumeEntry& stated) {
        if (!stated.dayKey.empty()) {
            m_stated.dayKey = stated.dayKey;
            m_stated.day = stated.day;
            m_stated.month = stated.month;
            m_stated.year = stated.year;
        }
        if (stated.hasTime) {
            m_stated.minuteOfDay = stated.minuteOfDay;
            m_stated.second = stated.second;
            m_stated.hasTime = true;
        }
    }

private:
    // The key is made only when the day changes, as a scan in one pass makes it.
    void SetDate(std::uint32_t day, std::uint32_t month, std::uint32_t year) {
        if (m_entry.dayKey.empty() || day != m_entry.day || month != m_entry.month || year != m_entry.year)
            [[unlikely]] {
            m_entry.day = day;
            m_entry.month = month;
            m_entry.year = year;
            PutDayKey(CellDate{day, month, year}, m_entry.dayKey);
        }
    }
    void SetDate(const VolumeEntry& stated) {
        m_entry.day = stated.day;
        m_entry.month = stated.month;
        m_entry.year = stated.year;
        m_entry.dayKey = stated.dayKey;
    }

    const CellReader::Consumer& m_consumer;
    VolumeEntry m_entry;  // the entry handed over last
    VolumeEntry m_stated; // the date and time stated before the stretch being joined
};

} // namespace

std::optional<FileError> ParallelScan::Scan(const ReadBytesAt& read, std::uint64_t size,
                                            const CellReader::Consumer& consumer, const Shape& shape) {
    Stretches stretches(read, size, shape);
    const Helper helper(stretches, shape.secondThread);
    StretchScan::Workspace workspace;
    Joined joined(consumer);
    // Whether the stretch being joined began with no cell open, as the first does: then its own scan
    // is the report's. Otherwise the report's next cell begins `nextCell` bytes of text into it.
    bool clean = true;
    std::uint64_t nextCell = 0;
    for (std::size_t stretch = 0; stretch < stretches.Count(); ++stretch) {
        StretchScan::Result result = stretches.Take(stretch, workspace);
        if (result.failure)
            return result.failure;
        if (!clean) {
            if (nextCell >= result.textLength) {
                nextCell -= result.textLength; // the whole stretch lies inside one cell
                continue;
            }
            if (result.firstCell != nextCell) {
                // The stretch began inside a cell: its own first cell is not the report's.
                result = stretches.Scan(stretch, nextCell, workspace);
                if (result.failure)
                    return result.failure;
            }
        }
        for (const StretchScan::Entry& entry : result.entries)
            joined.HandOver(entry);
        stretches.GiveBack(std::move(result.entries));
        joined.Stated(result.stated);
        clean = result.endsClean;
        if (clean)
            continue;
        if (!result.cellAfter)
            return std::nullopt; // no cell begins after this stretch
        nextCell = *result.cellAfter - result.textLength;
    }
    return std::nullopt;
}

} // namespace korvid
