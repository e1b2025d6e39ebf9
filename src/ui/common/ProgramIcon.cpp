// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ProgramIcon.h"

namespace korvid::ui {

// Builds the icon from one resource image per size, so QIcon can pick the closest.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/korvid-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace korvid::ui
