// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvid {

// Why the history could not do what it was asked. The history is then exactly as it was before.
struct HistoryError {
    enum class Kind {
        NotAHistory,      // the file is no Korvid history: another program's database, or no database
        Damaged,          // a Korvid history whose content is corrupt
        TooNew,           // a history made by a later Korvid, in a form this one does not know
        Busy,             // another process held the history's lock longer than this one waits for it
        Unavailable,      // it could not be opened, read or written: permissions, a full disk
        ReportUnreadable, // the report could not be read
    };

    Kind kind = Kind::Unavailable;
    std::string path; // the history's file, or the report's for ReportUnreadable
    std::string reason;

    // One English sentence naming the file and saying why, for a terminal or a log.
    std::string Text() const;
};

} // namespace korvid
