// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/PeriodListCommands.h"

#include "ui/common/SettingsWriteMessage.h"
#include "ui/controls/ListBoxInput.h"
#include "ui/controls/UnfocusedListCursor.h"
#include "ui/seams/MessageBox.h"
#include "ui/seams/PeriodEditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListView>

namespace korvid::ui {

// Carries clicks, keys and the switch through to the period list in one order: the model first,
// then the settings file, then changed(). A failed write does not roll the model back, so the list
// shown can then differ from the file. The order here matters too: the list gets its model before
// its selection model is connected, because setModel() installs a new selection model, and the
// stored periods go straight into the model, so loading them neither writes to the file nor emits
// changed().
PeriodListCommands::PeriodListCommands(const Controls& controls, SettingsFile settingsFile,
                                       const StoredSettings& stored, QWidget* window)
    : QObject(window), m_controls(controls), m_settingsFile(std::move(settingsFile)), m_window(window),
      m_model(new PeriodListModel(this)) {
    m_controls.list->setModel(m_model);
    connect(m_controls.list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PeriodListCommands::updateLineCommands);
    connect(m_controls.addButton, &QAbstractButton::clicked, this, &PeriodListCommands::onAddClicked);
    connect(m_controls.deleteButton, &QAbstractButton::clicked, this, &PeriodListCommands::onDeleteClicked);
    connect(m_controls.editButton, &QAbstractButton::clicked, this, &PeriodListCommands::onEditClicked);
    auto* listInput = new ListBoxInput(m_controls.list);
    connect(listInput, &ListBoxInput::doubleClicked, this, &PeriodListCommands::onEditClicked);
    connect(listInput, &ListBoxInput::enterPressed, this, &PeriodListCommands::onEditClicked);
    connect(listInput, &ListBoxInput::deletePressed, this, &PeriodListCommands::onDeleteClicked);
    new UnfocusedListCursor(m_controls.list);
    m_controls.usePeriods->setChecked(stored.usePeriods);
    for (const Period& period : stored.periods)
        m_model->append(period);
    // Sets Edit and Delete for the start; from here on only a change of the selection updates
    // them.
    updateLineCommands();
    // Every change from here on is stored, whatever made it: a click, the space bar, an assistive
    // tool's toggle or the program. Showing the stored switch above stored nothing.
    connect(m_controls.usePeriods, &QCheckBox::toggled, this, &PeriodListCommands::onUsePeriodsToggled);
}

bool PeriodListCommands::usePeriods() const {
    return m_controls.usePeriods->isChecked();
}

SettingsStore PeriodListCommands::store() const {
    return SettingsStore(m_settingsFile.path, m_settingsFile.perUser);
}

// Takes the first selected index. No selection, or a row outside the model, gives nothing, so a
// result can index periods() as long as the list has not changed since.
std::optional<std::size_t> PeriodListCommands::selectedLine() const {
    const QModelIndexList selected = m_controls.list->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    const int row = selected.first().row();
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void PeriodListCommands::clearSelection() {
    // The current line is kept apart from the selection, so clearing the selection alone would
    // leave it in place. The deselection reaches updateLineCommands() through selectionChanged,
    // which turns Edit and Delete off.
    m_controls.list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
    m_controls.list->clearSelection();
}

void PeriodListCommands::updateLineCommands() {
    const bool selected = selectedLine().has_value();
    m_controls.editButton->setEnabled(selected);
    m_controls.deleteButton->setEnabled(selected);
}

void PeriodListCommands::showNotCountedNote(bool shown) {
    m_controls.notCountedNote->setVisible(shown);
    m_controls.switchHint->setVisible(!shown);
    // Read with the switch, where a screen reader's user is when the note matters.
    m_controls.usePeriods->setAccessibleDescription(shown ? m_controls.notCountedNote->text() : QString());
}

void PeriodListCommands::tellNoneSelected() {
    MessageBox::show(m_window, tr("Период не выбран."));
}

void PeriodListCommands::onAddClicked() {
    const std::optional<Period> period =
        PeriodEditor::edit(m_window, NewPeriod(m_shownReportLastDay, LocalMomentNow()));
    if (!period)
        return;
    append(*period);
}

void PeriodListCommands::append(const Period& period) {
    m_model->append(period);
    // The period is already in the model, so its index is the size less one: added to three
    // periods, it makes the size 4 and is stored at index 3.
    TellIfNotStored(m_window, store().StorePeriod(periods().size() - 1, period));
    // Shown at most once in the life of this object, as the flag is never reset. Turning the
    // switch on hides the note, and turning it off again does not bring it back.
    if (!usePeriods() && !m_toldNotCounted) {
        m_toldNotCounted = true;
        showNotCountedNote(true);
    }
    emit changed();
}

void PeriodListCommands::onEditClicked() {
    const std::optional<std::size_t> index = selectedLine();
    // A double-click or Enter in the list comes here without the button, so a disabled button does
    // not rule out an empty selection.
    if (!index) {
        tellNoneSelected();
        return;
    }
    const std::optional<Period> edited = PeriodEditor::edit(m_window, periods()[*index]);
    if (!edited)
        return;
    m_model->replace(*index, *edited);
    clearSelection();
    TellIfNotStored(m_window, store().StorePeriod(*index, *edited));
    emit changed();
}

void PeriodListCommands::onDeleteClicked() {
    const std::optional<std::size_t> index = selectedLine();
    if (!index) {
        tellNoneSelected();
        return;
    }
    const QString line = m_model->index(static_cast<int>(*index)).data().toString();
    const QString question = tr("Вы действительно хотите удалить период\n \"%1\" ?").arg(line);
    if (MessageBox::show(m_window, question, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return;
    m_model->remove(*index);
    clearSelection();
    // The whole remaining list is handed over, not one index, because the later periods have new
    // numbers: of four periods, deleting index 1 moves 2 and 3 to 1 and 2.
    TellIfNotStored(m_window, store().StoreAfterDeletion(periods()));
    emit changed();
}

void PeriodListCommands::onUsePeriodsToggled() {
    if (usePeriods())
        showNotCountedNote(false);
    TellIfNotStored(m_window, store().StoreUsePeriods(usePeriods()));
    emit changed();
}

} // namespace korvid::ui
