// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsStore.h"
#include "ui/main/PeriodListModel.h"

#include <QObject>

#include <cstddef>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListView;
class QWidget;

namespace korvid::ui {

// The periods of the main window with the switch that splits the traffic by them, and the
// commands that change them: Add, Edit (also a double-click on a line or Enter in the list),
// Delete (also the Delete key) and the switch. Edit and Delete are off while no line is selected.
// It owns the periods (the model the list shows, one line per period) and their stored form in the
// settings file; the check box shows the switch. Each command changes the model, stores the change
// at once and then says so (changed), so that the window can split the shown report anew.
class PeriodListCommands : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QListView* list = nullptr;
        QCheckBox* usePeriods = nullptr;
        QAbstractButton* addButton = nullptr;
        QAbstractButton* editButton = nullptr;
        QAbstractButton* deleteButton = nullptr;
        // Beside the switch: what the switch is for, and in its place, once, that a period added
        // while the switch is off is not counted.
        QLabel* switchHint = nullptr;
        QLabel* notCountedNote = nullptr;
    };

    // Shows the switch and the periods of `stored`, as read from `settingsFile`, in the controls.
    // `window` holds the controls and stands under the editor and the messages of the commands.
    PeriodListCommands(const Controls& controls, SettingsFile settingsFile, const StoredSettings& stored,
                       QWidget* window);

    const PeriodList& periods() const { return m_model->periods(); }
    // The last day of the report the window shows, which a new period starts on; none without a
    // report (or a report without a date), and a new period starts today.
    void setShownReportLastDay(std::optional<CalendarDate> day) { m_shownReportLastDay = day; }
    // Whether the traffic is split by the periods, as the check box shows it.
    bool usePeriods() const;

public slots:
    // Adds `period` at the end of the list, as Add does once the editor's OK has passed: shown,
    // stored at once, and said.
    void append(const korvid::Period& period);

signals:
    // A command changed the periods or the switch (after storing it, whether or not that worked).
    void changed();

private slots:
    void onAddClicked();
    void onEditClicked();
    void onDeleteClicked();
    void onUsePeriodsToggled();

private:
    // The line Edit and Delete act on, if any.
    std::optional<std::size_t> selectedLine() const;
    void clearSelection();
    void updateLineCommands();
    void tellNoneSelected();
    void showNotCountedNote(bool shown);
    SettingsStore store() const;

    Controls m_controls;
    SettingsFile m_settingsFile;
    QWidget* m_window;
    PeriodListModel* m_model; // line i of the list, key "Period<i>" of the settings file
    std::optional<CalendarDate> m_shownReportLastDay;
    bool m_toldNotCounted = false;
};

} // namespace korvid::ui
