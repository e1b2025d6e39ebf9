// SPDX-License-Identifier: GPL-3.0-or-later
// The report history's session key and overlap rule against a plain model of them: random small
// reports are added and forgotten in a random order, and after every step the history's day sums
// and its new-session counts must be what the model says.
// Input: byte 0 the number of reports (1 to 4); per report a count of rows and four bytes a row
// (date, time, seconds, KB); then one byte per step (add, forget, forget all).
#include "fuzz/FuzzFolder.h"
#include "history/HistoryStore.h"
#include "history/KeptSession.h"
#include "report/ReportScanner.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace korvid;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A small domain, so that sessions meet often: five days, four times, three seconds, six sizes.
std::string ReportText(Bytes& bytes) {
    static const char* const kDates[] = {"01.03.2012", "02.03.2012", "31.03.2012", "01.04.2012", "45.13.2012", ""};
    static const char* const kTimes[] = {"00:00", "00:01", "10:00", "23:59", ""};
    static const char* const kSeconds[] = {":00", ":59", ":07"};
    static const char* const kKb[] = {"0", "1", "7", "1024", "-3", "99999999999"};
    std::string text = "<table>";
    const int rows = bytes.Next() % 12;
    for (int i = 0; i < rows; ++i) {
        const std::uint8_t date = bytes.Next();
        const std::uint8_t time = bytes.Next();
        const std::uint8_t second = bytes.Next();
        const std::uint8_t kb = bytes.Next();
        text += "<tr>";
        if (const char* d = kDates[date % 6]; *d)
            text += std::string("<td>") + d + "</td>";
        if (const char* t = kTimes[time % 5]; *t)
            text += std::string("<td>") + t + kSeconds[second % 3] + "</td>";
        text += std::string("<td>") + kKb[kb % 6] + " KB</td></tr>";
    }
    return text + "</table>";
}

using Counts = std::map<KeptSession, std::int64_t>;

Counts SessionsOf(const std::string& path) {
    Counts counts;
    const auto failure = ReportScanner::Scan(path, [&](const VolumeEntry& entry) {
        if (const auto session = KeptSessionOf(entry)) {
            ++counts[*session];
            // The key states the same moment again, whatever the entry's cells were.
            const VolumeEntry again = EntryOf(*session);
            Check(DayKey::Of(again) == DayKey::Of(entry) && again.kilobytes == entry.kilobytes &&
                  again.minuteOfDay == entry.minuteOfDay && again.hasTime == entry.hasTime &&
                  (!entry.hasTime || again.second == entry.second));
            Check(KeptSessionOf(again) == session);
        }
    });
    Check(!failure);
    return counts;
}

struct Record {
    std::size_t report; // which report's path it was recorded under
};

const std::string& Folder() {
    return fuzz::FuzzFolder();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const std::size_t reportCount = 1 + bytes.Next() % 4;
    std::vector<std::string> paths;
    std::vector<std::string> texts;
    std::vector<Counts> sessions;
    for (std::size_t i = 0; i < reportCount; ++i) {
        texts.push_back(ReportText(bytes));
        paths.push_back(Folder() + "/r" + std::to_string(i) + ".htm");
        std::ofstream(paths.back(), std::ios::binary | std::ios::trunc) << texts.back();
        sessions.push_back(SessionsOf(paths.back()));
    }

    auto opened = HistoryStore::OpenForWriting(":memory:");
    Check(std::holds_alternative<HistoryStore>(opened));
    HistoryStore& store = std::get<HistoryStore>(opened);
    std::vector<Record> records;

    auto modelTotals = [&] {
        Counts counted;
        for (const Record& record : records)
            for (const auto& [session, times] : sessions[record.report])
                counted[session] = std::max(counted[session], times);
        return counted;
    };
    auto countOf = [](const Counts& counts) {
        std::int64_t all = 0;
        for (const auto& [session, times] : counts)
            all += times;
        return all;
    };

    for (int step = 0; step < 16 && !bytes.empty(); ++step) {
        const std::uint8_t op = bytes.Next();
        const std::size_t report = (op >> 2) % reportCount;
        const std::int64_t before = countOf(modelTotals());
        const auto sameContent = [&](const Record& record) { return texts[record.report] == texts[report]; };
        if (op % 4 < 2) {
            const HistoryAddResult added = store.AddReport(paths[report]);
            Check(!added.error);
            const bool known = std::any_of(records.begin(), records.end(), sameContent);
            Check(added.add.alreadyRecorded == known);
            if (!known)
                records.push_back({report});
            Check(added.add.sessions == countOf(sessions[report]));
            Check(added.add.newSessions == (known ? 0 : countOf(modelTotals()) - before));
        } else if (op % 4 == 2) {
            const HistoryForgetResult forgotten = store.Forget(paths[report]);
            Check(!forgotten.error);
            const auto kept = std::remove_if(records.begin(), records.end(), [&](const Record& record) {
                return record.report == report || sameContent(record);
            });
            Check(forgotten.forgotten == records.end() - kept);
            records.erase(kept, records.end());
        } else if (op % 16 == 3) {
            Check(store.ForgetAll().forgotten == static_cast<std::int64_t>(records.size()));
            records.clear();
        }

        // The history's day sums against the model's.
        std::map<CalendarDay, std::int64_t> expected;
        for (const auto& [session, times] : modelTotals())
            expected[session.day] += session.kilobytes * times;
        PeriodList none;
        PeriodMembership membership(none);
        const HistoryTrafficResult traffic = store.Traffic(false, membership);
        Check(!traffic.error && traffic.traffic.days.size() == expected.size());
        auto row = traffic.traffic.days.begin();
        for (const auto& [day, kb] : expected) {
            Check(row->day == day && row->limitedKb == kb && row->unlimitedKb == 0);
            ++row;
        }
        Check(store.Reports().reports.size() == records.size());
    }
    return 0;
}
