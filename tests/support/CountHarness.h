// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CountRun.h"

#include <sstream>
#include <string>
#include <vector>

namespace korvid::cli::harness {

inline const std::string kSample = std::string(KORVID_EXAMPLES_DIR) + "/sample-report.html";
inline const std::string kNights = "1;01.03.2012,31.03.2012;03:00,08:00";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// korvid-count in this process. Without --settings and --history-file it reads no file, whatever lies
// in the user's folders or beside the test.
inline Outcome Count(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        RunCount(arguments, out, err, CountPlaces{"/nonexistent/Korvid.ini", {"/nonexistent/history.sqlite", false}});
    return {status, out.str(), err.str()};
}

} // namespace korvid::cli::harness
