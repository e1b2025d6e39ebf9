// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace korvid::test {

// Another process that holds the history's lock, as a long change of another Korvid does, until
// this object goes. EXCLUSIVE keeps readers out too; RESERVED only writers.
class HistoryLockHolder {
public:
    HistoryLockHolder(const std::string& path, const char* begin) {
        int ready[2];
        if (::pipe(ready) != 0)
            std::abort();
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            sqlite3* db = nullptr;
            if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != 0 ||
                sqlite3_exec(db, "SELECT count(*) FROM report", nullptr, nullptr, nullptr) != SQLITE_OK)
                ::_exit(1);
            const char held = 1;
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            ::pause(); // until killed
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 0;
        m_held = ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
    }
    ~HistoryLockHolder() {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
    }
    bool held() const { return m_held; }

private:
    pid_t m_child = -1;
    bool m_held = false;
};

} // namespace korvid::test
