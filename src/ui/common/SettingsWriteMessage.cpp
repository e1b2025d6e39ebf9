// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/SettingsWriteMessage.h"

#include "ui/common/DisplayPath.h"
#include "ui/seams/MessageBox.h"

#include <QCoreApplication>

namespace korvid::ui {

// Shows the full path and the reason of a failed settings write in a message box.
void TellIfNotStored(QWidget* parent, const SettingsWriteResult& failure) {
    // The result tests true when the write failed, so a success passes without a message.
    if (failure) {
        MessageBox::show(parent, QCoreApplication::translate("SettingsWriteMessage",
                                                             "Не удалось сохранить настройки в файл\n(%1).\n(%2)")
                                     .arg(FullDisplayPath(failure->path), QString::fromStdString(failure->reason)));
    }
}

} // namespace korvid::ui
