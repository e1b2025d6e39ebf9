// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/PeriodText.h"
#include "support/TempDir.h"
#include "ui/chart/ChartWindow.h"
#include "ui/controls/HyperLink.h"
#include "ui/main/HistoryKeeper.h"
#include "ui/main/MainWindow.h"
#include "ui/seams/PeriodEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
class MainWindowHarness {
public:
    MainWindowHarness() : m_settingsPath((m_dir.path() / "Korvid.ini").string()) {}

    const TempDir& dir() const { return m_dir; }
    const std::string& settingsPath() const { return m_settingsPath; }
    std::string write(const std::string& name, std::string_view bytes) const { return m_dir.Write(name, bytes); }

    // The window started next keeps a report history in this harness's folder, as the program
    // keeps one under XDG_DATA_HOME; without this call it keeps none.
    void useHistory() {
        m_history = SettingsFile{(m_dir.path() / "data" / "korvid" / "history.sqlite").string(), true};
    }
    const std::string& historyPath() const { return m_history.value().path; }

    // Shows the window as start-up does, with `report` as the command line's report.
    ui::MainWindow& start(const std::optional<std::string>& report = std::nullopt) {
        m_window = std::make_unique<ui::MainWindow>(SettingsFile{m_settingsPath, false}, m_history);
        m_window->show();
        if (report)
            m_window->openReport(*report);
        return *m_window;
    }

    ui::MainWindow& window() const { return *m_window; }
    // Closes the window; the history's work it asked for is done by then.
    void stop() { m_window.reset(); }

    ui::HistoryKeeper* keeper() const { return m_window->findChild<ui::HistoryKeeper*>(); }
    // Runs `act` and waits for the history's answer to it (a signal, not a time).
    template <typename Act> bool andWaitForHistory(Act act) const {
        QSignalSpy updated(keeper(), &ui::HistoryKeeper::updated);
        act();
        return updated.wait(30000);
    }

    // The window's control of that object name.
    template <typename Control = QWidget> Control* child(const QString& name) const {
        return m_window->findChild<Control*>(name);
    }

    // The caption the window system shows, after Qt has read its "[*]" marks.
    QString caption() const {
        const QWindow* window = m_window->windowHandle();
        return window ? window->title() : m_window->windowTitle();
    }
    QString pathBox() const { return child<QLineEdit>("pathEdit")->text(); }
    QString resultBox() const { return child<QPlainTextEdit>("resultEdit")->toPlainText(); }
    QPushButton* renameButton() const { return child<QPushButton>("renameButton"); }
    QPushButton* openButton() const { return child<QPushButton>("openButton"); }

    QListView* periodListBox() const { return child<QListView>("periodList"); }
    QCheckBox* usePeriodsBox() const { return child<QCheckBox>("usePeriodsCheck"); }
    QStringList periodLines() const {
        QStringList lines;
        const QAbstractItemModel* model = periodListBox()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            lines.append(model->index(row, 0).data().toString());
        return lines;
    }
    // The rows the user sees selected.
    QList<int> selectedLines() const {
        QList<int> rows;
        const QModelIndexList selected = periodListBox()->selectionModel()->selectedIndexes();
        for (const QModelIndex& index : selected)
            rows.append(index.row());
        return rows;
    }
    // The middle of the line `row` in the list's viewport.
    QPoint linePoint(int row) const {
        QListView* list = periodListBox();
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    void clickLine(int row) const {
        QTest::mouseClick(periodListBox()->viewport(), Qt::LeftButton, {}, linePoint(row));
    }
    // The events a real double-click on a line brings to the list: the second press comes with the
    // double-click event. Its release never reaches the list, since the double-click opens a modal
    // window (the editor or a message) and the window system gives the release to that one.
    void doubleClickLine(int row) const {
        QListView* list = periodListBox();
        const QPoint at = linePoint(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void click(const QString& name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // "График...", as a user opens the chart window; null when the button does nothing.
    ui::ChartWindow* openChart() const {
        click("chartButton");
        QCoreApplication::processEvents();
        return m_window->findChild<ui::ChartWindow*>();
    }

    void writeSettings(std::string_view text) const { m_dir.Write("Korvid.ini", text); }
    std::string settingsText() const { return ReadFileBytes(m_settingsPath); }

private:
    TempDir m_dir;
    std::string m_settingsPath;
    std::optional<SettingsFile> m_history;
    std::unique_ptr<ui::MainWindow> m_window;
};

// A period from its stored text, such as "1;01.03.2012,31.03.2012;03:00,08:00".
inline Period StoredPeriod(const char* text) {
    Period period = DefaultPeriod();
    ParseStoredPeriod(text, period);
    return period;
}

// Answers the period editor for the length of a test, without a modal loop: each opening takes
// the next answer and records the period it was opened on. An opening without an answer left is
// cancelled.
class PeriodEditorAnswers {
public:
    PeriodEditorAnswers() {
        ui::PeriodEditor::answerForTests([this](const Period& period) { return answer(period); });
    }
    ~PeriodEditorAnswers() { ui::PeriodEditor::answerForTests({}); }
    PeriodEditorAnswers(const PeriodEditorAnswers&) = delete;
    PeriodEditorAnswers& operator=(const PeriodEditorAnswers&) = delete;

    // OK with these values.
    void accept(const Period& values) { m_answers.push_back(values); }
    // Cancel.
    void cancel() { m_answers.push_back(std::nullopt); }

    // The periods the editor was opened on, in order.
    const std::vector<Period>& opened() const { return m_opened; }

private:
    std::optional<Period> answer(const Period& period) {
        m_opened.push_back(period);
        if (m_answers.empty())
            return std::nullopt;
        const std::optional<Period> reply = m_answers.front();
        m_answers.erase(m_answers.begin());
        return reply;
    }

    std::vector<std::optional<Period>> m_answers;
    std::vector<Period> m_opened;
};

// Answers the links' opener for the length of a test: every address a link opens is recorded here
// and answered with `succeeds`, never handed to a browser.
class LinkOpenings {
public:
    LinkOpenings()
        : m_previous(ui::HyperLink::replaceOpener([this](const QUrl& url) {
              opened.append(url);
              return succeeds;
          })) {}
    ~LinkOpenings() { ui::HyperLink::replaceOpener(m_previous); }
    LinkOpenings(const LinkOpenings&) = delete;
    LinkOpenings& operator=(const LinkOpenings&) = delete;

    QList<QUrl> opened;
    bool succeeds = true;

private:
    ui::HyperLink::Opener m_previous;
};

} // namespace korvid::test
