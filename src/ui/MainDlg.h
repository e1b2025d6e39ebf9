#pragma once

#include "SettingsLocation.h"
#include "TrafficTotals.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QAction;

namespace Ui {
class CMainDlg;
}

namespace korvid::ui {

class ChartWindow;
class HyperLink;
class PeriodListCommands;

// The main window and the owner of all state of a run: the report, the texts of the path and
// result boxes, the periods with their switch, the settings path and the day span of the last scan.
// Every way of choosing a report (the command line, Open, a drop, a rename) ends in ProcessReport,
// and every scan ends by moving the members into the controls.
class CMainDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMainDlg(QWidget* parent = nullptr);
    ~CMainDlg() override;

    // The report given on the command line; set before OnInitDialog.
    void SetReportPath(std::string reportPath);
    // The settings file to use instead of the program's own; set before OnInitDialog.
    void UseSettingsPath(std::string settingsPath);
    void UseSettingsFile(SettingsFile settingsFile);

    // A later start of the program handed over its report (as if it had been dropped on the window),
    // or only asked for the window (empty path). Either way the window comes to the front. While a
    // modal window of Korvid is open, the report waits until it has closed.
    void OnReportHandedOver(const std::string& reportPath);

    // Shows the window, fills it and runs it until the user closes it.
    int DoModal();

    // Loads the settings, starts taking drops and processes the report given at start. Runs once,
    // before the window takes any input.
    bool OnInitDialog();

protected:
    // The one place where controls and members meet: with `saveAndValidate` the controls' state
    // goes into the members, otherwise the members go into the controls.
    void DoDataExchange(bool saveAndValidate);
    bool UpdateData(bool saveAndValidate = true);

    // Names the window after m_reportPath, shows the path and scans the report.
    void ProcessReport();
    void CountTraffic();

    // The About item, offered in the window's context menu because the window menu is the window
    // manager's.
    void contextMenuEvent(QContextMenuEvent* event) override;

    void OnOpen();
    void OnDropFiles(const std::string& droppedPath);
    void OnRenameByDate();
    // "График...": the chart window of the last scan, opened once and raised when open.
    void OnChart();

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Takes file drops away from the edits and the list, and Enter away from the result box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The About item of the context menu and F1: the about box, modal, for this one opening.
    void showAbout();

private:
    template <typename Control = QWidget> Control* DlgItem(int id) const;
    void FocusFirstTabStop();
    void WatchChildren();
    bool TakeFileDrag(QEvent* event);
    void OpenHandedOverReport();

    std::unique_ptr<Ui::CMainDlg> m_ui;
    std::optional<SettingsFile> m_givenSettingsFile;
    std::optional<std::string> m_handedOverReport; // waits for a modal window of Korvid to close
    QAction* m_aboutAction = nullptr;
    QAction* m_chartAction = nullptr;
    // The chart window follows every scan while it is open, and closes with this window.
    QPointer<ChartWindow> m_chartWindow;
    std::shared_ptr<const TrafficTotals> m_lastTotals;

    QIcon m_hIcon;
    QString m_pathText;       // edit 1000
    QString m_resultText;     // edit 1002, lines ending in "\r\n"
    std::string m_reportPath; // the file system's bytes, exactly as given
    HyperLink* m_adLink = nullptr;
    HyperLink* m_operatorLink = nullptr;
    QColor m_linkColor{0, 0, 255};
    QColor m_hoverColor{255, 0, 0};
    QColor m_visitedColor{128, 0, 128};
    QString m_adText;   // static 1004
    QString m_infoText; // static 1005
    SettingsFile m_settingsFile;
    PeriodListCommands* m_periodList = nullptr;
    std::string m_daySpan; // "<first day> - <last day>" of the last scan, empty when it found none
};

} // namespace korvid::ui
