// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/ClaimedWindow.h"

#include "platform/AtomicFile.h"
#include "settings/SettingsLocation.h"
#include "ui/main/MainWindow.h"

namespace korvid::app {

void RunClaimedWindow(WindowClaim& claim, ui::MainWindow& window, const SettingsFile& settingsFile,
                      const std::string& reportPath) {
    if (claim.instance) {
        // Only the one window on this file writes it, so a temporary file of its kind is a leftover
        // of an interrupted write.
        RemoveLeftoverTemporaryFiles(settingsFile.path);
        QObject::connect(
            claim.instance.get(), &SingleInstance::handedOver, &window,
            [&window](const QByteArray& path) { window.takeHandedOverReport(path.toStdString()); },
            Qt::QueuedConnection);
    }
    window.run(reportPath);
    claim.instance.reset();
}

} // namespace korvid::app
