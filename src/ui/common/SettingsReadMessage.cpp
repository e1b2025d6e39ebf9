// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/SettingsReadMessage.h"

#include "ui/common/DisplayPath.h"
#include "ui/seams/MessageBox.h"

#include <QCoreApplication>

namespace korvid::ui {

// Shows the full path and the reason of a failed settings read, and stays silent without an error
// or when the file is missing.
void TellIfUnreadable(QWidget* parent, const std::optional<SettingsReadError>& error) {
    if (!error || error->missing)
        return;
    // Both values go into one arg() call, so a "%2" inside the path is not replaced.
    MessageBox::show(parent, QCoreApplication::translate("SettingsReadMessage",
                                                         "Невозможно прочитать файл настроек\n(%1).\n(%2)\n"
                                                         "Показаны настройки по умолчанию; их изменения не будут "
                                                         "сохранены.")
                                 .arg(FullDisplayPath(error->path), QString::fromStdString(error->reason)));
}

} // namespace korvid::ui
