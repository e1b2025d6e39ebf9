// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/WindowClaim.h"

#include "app/instance/InstanceLock.h"
#include "app/instance/SocketFolder.h"
#include "platform/Folder.h"
#include "settings/SettingsLocation.h"
#include "ui/common/DisplayPath.h"
#include "ui/seams/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace korvid::app {

namespace {

// None when the folder the start was made in has been removed.
std::optional<std::string> CurrentFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error)
        return std::nullopt;
    return folder.string();
}

void Warn(const QString& text) {
    std::fprintf(stderr, "korvid: %s\n", text.toLocal8Bit().constData());
}

QString Unguarded(const QString& reason) {
    return QCoreApplication::translate("WindowClaim",
                                       "окно запущено без защиты от второго окна на тех же настройках (%1)")
        .arg(reason);
}

} // namespace

bool BoxesReachUser() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString HandOverFailureText(const SingleInstance::Claim& claim, const std::optional<std::string>& reportPath) {
    // The file's name only: a path too long to hand over would not fit a box.
    const QString report = reportPath ? QFileInfo(ui::DecodedPath(*reportPath)).fileName() : QString();
    // Whole sentences, so that a translation can order each as its language needs.
    const auto said = [](const char* source) { return QCoreApplication::translate("WindowClaim", source); };
    using Failure = SingleInstance::Failure;
    switch (claim.failure) {
    case Failure::StartFolderGone:
        return said(QT_TRANSLATE_NOOP(
                        "WindowClaim",
                        "Korvid уже открыт с теми же настройками, но передать ему отчёт «%1» нельзя: папки, из которой "
                        "он запущен, больше нет. Откройте отчёт в окне Korvid."))
            .arg(report);
    case Failure::PathTooLong:
        return said(QT_TRANSLATE_NOOP("WindowClaim", "Korvid уже открыт с теми же настройками, но передать ему отчёт "
                                                     "«%1» нельзя: путь к файлу длиннее "
                                                     "%2 байт."))
            .arg(report)
            .arg(kMaxHandOverPath);
    case Failure::TakesNoReports:
        return reportPath
                   ? said(QT_TRANSLATE_NOOP(
                              "WindowClaim",
                              "Korvid уже открыт с теми же настройками, но принимать отчёты от других запусков не "
                              "может, и отчёт «%1» ему не передан. Откройте отчёт в окне Korvid."))
                         .arg(report)
                   : said(QT_TRANSLATE_NOOP("WindowClaim", "Korvid уже открыт с теми же настройками."));
    case Failure::BadRecord:
        return reportPath
                   ? said(QT_TRANSLATE_NOOP(
                              "WindowClaim",
                              "Korvid уже открыт с теми же настройками, но связаться с ним нельзя (%1). Отчёт «%2» "
                              "ему не передан."))
                         .arg(claim.reason, report)
                   : said(QT_TRANSLATE_NOOP("WindowClaim",
                                            "Korvid уже открыт с теми же настройками, но связаться с ним нельзя (%1)."))
                         .arg(claim.reason);
    case Failure::NoAnswer:
    case Failure::None:
        break;
    }
    // A window that was only busy still takes the report once it is free, so this says "perhaps".
    return reportPath
               ? said(QT_TRANSLATE_NOOP(
                          "WindowClaim",
                          "Korvid уже открыт с теми же настройками, но его окно не ответило вовремя. Возможно, оно "
                          "занято большим отчётом: если отчёт «%1» не откроется в нём, когда оно освободится, "
                          "откройте его ещё раз."))
                     .arg(report)
               : said(QT_TRANSLATE_NOOP(
                     "WindowClaim",
                     "Korvid уже открыт с теми же настройками, но его окно не ответило вовремя. Возможно, оно "
                     "занято большим отчётом: попробуйте ещё раз чуть позже."));
}

WindowClaim ClaimWindow(const SettingsFile& settingsFile, const std::optional<std::string>& reportPath,
                        bool boxesReachUser) {
    WindowClaim result;
    result.runWindow = true;
    // The lock lives beside the settings file, so the user's settings folder is made now, as the first
    // stored setting would make it; a start that found the folder missing could otherwise not meet
    // the starts made after it exists.
    if (settingsFile.perUser) {
        const std::string folder = FolderOf(settingsFile.path);
        if (const auto failure = MakeUserOnlyFolders(folder)) {
            Warn(Unguarded(QString::fromLocal8Bit(folder + ": " + failure->reason)));
            return result;
        }
    }
    const auto chooseSocket = [settingsPath = settingsFile.path] {
        const SocketFolder socketFolder = UserOnlySocketFolder();
        SingleInstance::SocketChoice choice;
        choice.whyNone = QString::fromLocal8Bit(socketFolder.reason);
        if (socketFolder.folder) {
            choice.path = QString::fromLocal8Bit(
                InstanceSocketPath(*socketFolder.folder, static_cast<unsigned>(::geteuid()), settingsPath));
            if (socketFolder.made)
                choice.madeFolder = *socketFolder.folder;
        }
        return choice;
    };
    auto instance = std::make_unique<SingleInstance>(InstanceLockPath(settingsFile.path), chooseSocket);

    const SingleInstance::Claim claim = instance->claimOrHandOver(PrepareHandOver(reportPath, CurrentFolder()));
    switch (claim.outcome) {
    case SingleInstance::Outcome::Owner:
        if (!claim.reason.isEmpty())
            Warn(QCoreApplication::translate("WindowClaim", "другие запуски не смогут передать этому окну отчёт (%1)")
                     .arg(claim.reason));
        result.instance = std::move(instance);
        return result;
    case SingleInstance::Outcome::Unguarded:
        Warn(Unguarded(claim.reason));
        return result;
    case SingleInstance::Outcome::HandedOver:
        result.runWindow = false;
        result.exitCode = 0;
        return result;
    case SingleInstance::Outcome::Failed:
        break;
    }
    const QString text = HandOverFailureText(claim, reportPath);
    Warn(text);
    if (boxesReachUser)
        ui::MessageBox::show(nullptr, text);
    result.runWindow = false;
    result.exitCode = 1;
    return result;
}

} // namespace korvid::app
