#pragma once

#include "ControlIds.h"
#include "MainDlg.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

namespace korvid::test {

// Volume cells on two days, 1024 KB and 64 KB.
inline const char* const kTwoDayReport = "<table>"
                                         "<tr><td>01.03.2012</td><td>08:00:00</td><td>1024 KB</td></tr>"
                                         "<tr><td>04.03.2012</td><td>22:30:00</td><td>64 KB</td></tr>"
                                         "</table>";
inline const char* const kTwoDaySpan = "2012.03.01 - 2012.03.04";

// The result box for kTwoDayReport with the split off, as the box shows it (lines end in "\n").
inline QString TwoDayResult() {
    return QStringLiteral("Трафик с лимитом = 1088 KB = 1.063 MB = 0.0010 GB\n"
                          "2012.03.01 : 1.000 MB\n"
                          "2012.03.04 : 0.063 MB\n\n-------------------------\n\n"
                          "Трафик без лимита = 0 KB = 0.000 MB = 0.0000 GB\n\n-------------------------\n\n"
                          "Сумма = 1088 KB = 1.063 MB = 0.0010 GB\n");
}

// The result box for a report without any volume cell, or one that cannot be opened.
inline QString ZeroResult() {
    return QStringLiteral("Трафик с лимитом = 0 KB = 0.000 MB = 0.0000 GB\n\n-------------------------\n\n"
                          "Трафик без лимита = 0 KB = 0.000 MB = 0.0000 GB\n\n-------------------------\n\n"
                          "Сумма = 0 KB = 0.000 MB = 0.0000 GB\n");
}

// A main window on a temporary folder that holds its settings file and the reports of a test.
class MainDlgHarness {
public:
    MainDlgHarness() : m_settingsPath((m_dir.path() / "Korvid.ini").string()) {}

    const TempDir& dir() const { return m_dir; }
    const std::string& settingsPath() const { return m_settingsPath; }
    std::string Write(const std::string& name, std::string_view bytes) const { return m_dir.Write(name, bytes); }

    // Shows the window and initialises it as start-up does, with `report` as the command line's report.
    ui::CMainDlg& Start(const std::optional<std::string>& report = std::nullopt) {
        m_dialog = std::make_unique<ui::CMainDlg>();
        m_dialog->UseSettingsPath(m_settingsPath);
        if (report)
            m_dialog->SetReportPath(*report);
        m_dialog->show();
        m_dialog->OnInitDialog();
        return *m_dialog;
    }

    ui::CMainDlg& dialog() const { return *m_dialog; }

    template <typename Control = QWidget> Control* Item(int id) const {
        return ui::FindControl<Control>(m_dialog.get(), id);
    }

    QString Caption() const { return m_dialog->windowTitle(); }
    QString PathBox() const { return Item<QLineEdit>(ui::MainDlgId::PathEdit)->text(); }
    QString ResultBox() const { return Item<QPlainTextEdit>(ui::MainDlgId::ResultEdit)->toPlainText(); }
    QPushButton* RenameButton() const { return Item<QPushButton>(ui::MainDlgId::RenameByDateButton); }
    QPushButton* OpenButton() const { return Item<QPushButton>(ui::MainDlgId::OpenButton); }

private:
    TempDir m_dir;
    std::string m_settingsPath;
    std::unique_ptr<ui::CMainDlg> m_dialog;
};

} // namespace korvid::test
