// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <functional>
#include <optional>

class QWidget;

namespace korvid::ui {

// The only way the main window opens the period editor, so that a test can answer it without a
// modal loop.
class PeriodEditor {
public:
    // Runs the editor modally on `period`: the edited period once the user's OK passed the
    // editor's checks, nothing when the user gave up.
    static std::optional<Period> edit(QWidget* parent, const Period& period);

    // Test seam: while set, `edit` calls `answer` on the period instead of showing the editor and
    // returns what it returns. An empty function brings the real editor back.
    using Answer = std::function<std::optional<Period>(const Period& period)>;
    static void answerForTests(Answer answer);
};

} // namespace korvid::ui
