// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <functional>

class QWidget;

namespace korvid::ui {

// The only way the main window opens the period editor, so that a test can answer it without a
// modal loop.
class PeriodEditor {
public:
    // Runs the editor modally on `period`. True when the user's OK passed the editor's checks;
    // `period` then holds the new values. False when the user gave up; `period` may then hold the
    // values of an OK the checks refused, so callers edit a working copy.
    static bool edit(QWidget* parent, Period& period);

    // Test seam: while set, `Edit` calls `answer` on the record instead of showing the editor and
    // returns what it returns. An empty function brings the real editor back.
    using Answer = std::function<bool(Period& period)>;
    static void answerForTests(Answer answer);
};

} // namespace korvid::ui
