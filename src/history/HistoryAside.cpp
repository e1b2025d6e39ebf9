// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryAside.h"

#include "platform/FileMove.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace korvid {

namespace {

// The files SQLite keeps beside a database, by the suffix of their names.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};
// Names to try before giving up: a folder full of them is no place to go on looking.
constexpr int kMostNames = 1000;

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string AsideName(const std::string& path, const CalendarDate& today, int number) {
    char date[32];
    std::snprintf(date, sizeof date, "%04lld-%02lld-%02lld", static_cast<long long>(today.year),
                  static_cast<long long>(today.month), static_cast<long long>(today.day));
    std::string name = path + ".damaged-" + date;
    if (number > 1)
        name += "-" + std::to_string(number);
    return name;
}

struct Move {
    std::string from;
    std::string to;
};

void Undo(const std::vector<Move>& done) {
    for (auto move = done.rbegin(); move != done.rend(); ++move)
        MoveFileNoReplace(move->to, move->from);
}

} // namespace

HistoryAsideResult MoveHistoryAside(const std::string& path, const CalendarDate& today) {
    HistoryAsideResult result;
    const auto failed = [&](const FileError& error) {
        result.error = HistoryError{HistoryError::Kind::Unavailable, path, error.reason};
        return result;
    };
    if (!Exists(path))
        return failed(FileErrorFromErrno(errno));
    for (int number = 1; number <= kMostNames; ++number) {
        const std::string aside = AsideName(path, today, number);
        // The companions first: a history that stays where it is keeps them.
        std::vector<Move> moves;
        for (const char* suffix : kCompanions) {
            if (Exists(path + suffix))
                moves.push_back({path + suffix, aside + suffix});
        }
        moves.push_back({path, aside});
        std::vector<Move> done;
        std::optional<FileError> error;
        for (const Move& move : moves) {
            if ((error = MoveFileNoReplace(move.from, move.to)))
                break;
            done.push_back(move);
        }
        if (!error) {
            result.movedTo = aside;
            return result;
        }
        Undo(done);
        if (error->code != EEXIST)
            return failed(*error);
    }
    return failed(FileErrorFromErrno(EEXIST));
}

} // namespace korvid
