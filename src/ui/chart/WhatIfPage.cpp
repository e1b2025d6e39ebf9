// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/WhatIfPage.h"

#include "chart/WhatIfTables.h"
#include "ui/chart/NumberTable.h"
#include "ui/seams/PeriodEditor.h"
#include "ui_WhatIfPage.h"
#include "whatif/CandidatePeriod.h"

#include <QThread>

namespace korvid::ui {

// Counts sessions on a worker thread, one count at a time, and shows the last answer. A new source
// or candidate marks the page stale, and startCount gives a thread its own copies of both. When
// the thread finishes, its handler on the page's thread either counts again, if the page went
// stale meanwhile, or passes the answer to showCount. That answer stays in m_shown, so a new night
// length only makes showWindows rebuild the list and table, without another count.
WhatIfPage::WhatIfPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::WhatIfPage>()) {
    m_ui->setupUi(this);
    // Set before the signal is connected, so a value clamped to the range does not reach
    // onHoursChanged.
    m_ui->nightHoursSpin->setRange(kShortestNight, kLongestNight);
    connect(m_ui->nightHoursSpin, &QSpinBox::valueChanged, this, &WhatIfPage::onHoursChanged);
    connect(m_ui->bestWindowsList, &QListWidget::currentRowChanged, this,
            [this] { m_ui->addButton->setEnabled(chosenNight().has_value()); });
    connect(m_ui->checkButton, &QPushButton::clicked, this, &WhatIfPage::onCheckClicked);
    connect(m_ui->addButton, &QPushButton::clicked, this, &WhatIfPage::onAddClicked);
    m_ui->addButton->setEnabled(false);
    m_ui->checkButton->setEnabled(false);
    m_ui->windowsTitle->hide();
    m_ui->candidateTitle->hide();
}

WhatIfPage::~WhatIfPage() {
    if (m_running) {
        // Once disconnected, the finished handler can no longer run on a page being destroyed, so
        // the thread it would have deleted is deleted here, after it ends.
        m_running->disconnect(this);
        m_running->wait();
        delete m_running;
    }
}

void WhatIfPage::setSource(Source source) {
    if (m_source && SameWhatIfSource(*m_source, source))
        return;
    m_source = std::move(source);
    m_stale = true;
    // A hidden page only stays stale; showEvent starts the count.
    if (isVisible())
        startCount();
}

void WhatIfPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale)
        startCount();
}

void WhatIfPage::startCount() {
    // Returning before m_stale is cleared keeps the request: the finished handler sees it, so
    // several changes during one count lead to one more count.
    if (m_running || !m_source)
        return;
    m_stale = false;
    m_ui->sourceLine->setText(tr("Считается..."));
    // Shared by the thread that fills it and the handler that reads it after the thread has
    // finished.
    auto count = std::make_shared<WhatIfAnswer>();
    m_running = QThread::create(
        [count, source = *m_source, candidate = m_candidate] { CountWhatIf(source, candidate, *count); });
    connect(m_running, &QThread::finished, this, [this, count] {
        // m_running must be null before startCount is called below, or it would return at once.
        delete std::exchange(m_running, nullptr);
        // A source that changed meanwhile is counted again; what was counted is not shown.
        if (m_stale) {
            startCount();
            return;
        }
        showCount(count);
    });
    m_running->start();
}

void WhatIfPage::showCount(const std::shared_ptr<const WhatIfAnswer>& count) {
    m_shown = count;
    if (count->error) {
        m_ui->sourceLine->setText(tr("Не удалось прочитать сеансы: %1").arg(QString::fromStdString(*count->error)));
    } else if (count->nights->PeriodCount() == 0) {
        m_ui->sourceLine->setText(tr("Нет ни одного дня с датой: сравнивать не из чего."));
    } else {
        const QString days =
            QString::fromStdString(DayKeyOf(*count->nights->FirstDay()) + " - " + DayKeyOf(*count->nights->LastDay()));
        m_ui->sourceLine->setText(
            count->fromHistory
                ? tr("По сеансам истории за %1, расчётных периодов: %2").arg(days).arg(count->nights->PeriodCount())
                : tr("По сеансам отчёта за %1, расчётных периодов: %2").arg(days).arg(count->nights->PeriodCount()));
    }
    // An answer without a candidate leaves the table of the last one tried in place.
    if (count->candidate) {
        const ChartTable tried = CandidateTable(*count->candidate, count->candidateName);
        m_ui->candidateTitle->setText(QString::fromStdString(tried.name));
        replaceTable(m_ui->candidateArea, m_candidateTable, new NumberTable(tried, this));
    }
    m_ui->candidateTitle->setVisible(m_candidateTable != nullptr);
    showWindows();
    emit counted();
}

void WhatIfPage::onHoursChanged() {
    if (m_shown)
        showWindows();
}

void WhatIfPage::showWindows() {
    const int hours = m_ui->nightHoursSpin->value();
    // An answer with an error may carry no nights, so they are checked before use.
    const bool hasData = m_shown && m_shown->nights && m_shown->nights->PeriodCount() > 0;
    m_windows = hasData ? BestNightWindows(*m_shown->nights, hours) : std::vector<NightWindow>();
    // The row is read before clear() loses it, then kept within the new list: with row 4 chosen
    // and 3 windows left, min(4, 2) selects row 2; with no row, -1 becomes 0.
    const int chosen = std::max(0, m_ui->bestWindowsList->currentRow());
    m_ui->bestWindowsList->clear();
    for (const NightWindow& window : m_windows)
        m_ui->bestWindowsList->addItem(QString::fromStdString(NightWindowText(window)));
    if (!m_windows.empty())
        m_ui->bestWindowsList->setCurrentRow(std::min(chosen, static_cast<int>(m_windows.size()) - 1));
    if (hasData) {
        const ChartTable table = NightWindowsTable(*m_shown->nights, hours, m_windows);
        m_ui->windowsTitle->setText(QString::fromStdString(table.name));
        replaceTable(m_ui->windowsArea, m_windowsTable, new NumberTable(table, this));
    } else {
        replaceTable(m_ui->windowsArea, m_windowsTable, nullptr);
    }
    m_ui->windowsTitle->setVisible(hasData);
    m_ui->checkButton->setEnabled(hasData);
    // Set here as well, since a list that was empty and stays empty signals no row change.
    m_ui->addButton->setEnabled(chosenNight().has_value());
}

// List rows and m_windows share one order, so the row is the index. m_windows has entries only
// while the shown answer has billing periods, and the days dereferenced below rely on that.
std::optional<Period> WhatIfPage::chosenNight() const {
    const int row = m_ui->bestWindowsList->currentRow();
    if (!m_shown || !m_shown->nights || row < 0 || row >= static_cast<int>(m_windows.size()))
        return std::nullopt;
    const NightWindow& window = m_windows[static_cast<std::size_t>(row)];
    return NightPeriod(*m_shown->nights->FirstDay(), *m_shown->nights->LastDay(), window.fromHour, window.toHour);
}

void WhatIfPage::onCheckClicked() {
    // The period last tried, or else the chosen window, to start from.
    const Period start = m_candidate.value_or(chosenNight().value_or(DefaultPeriod()));
    const std::optional<Period> candidate = PeriodEditor::edit(window(), start);
    if (!candidate)
        return;
    m_candidate = candidate;
    // Marked stale even if a count is under way: that one holds a copy of the old candidate, and
    // its end starts another with the new one.
    m_stale = true;
    startCount();
}

void WhatIfPage::onAddClicked() {
    if (const std::optional<Period> night = chosenNight())
        emit addPeriodRequested(*night);
}

std::vector<ChartTable> WhatIfPage::shownTables() const {
    std::vector<ChartTable> tables;
    // Copies the tables, so the result does not depend on widgets that the next count may delete.
    for (const NumberTable* table : {m_windowsTable, m_candidateTable}) {
        if (table)
            tables.push_back(table->table());
    }
    return tables;
}

// `shown` refers to the page's own pointer, so a null `table` both removes the old widget and
// leaves the member null, which shownTables skips.
void WhatIfPage::replaceTable(QWidget* area, NumberTable*& shown, NumberTable* table) {
    // A widget deleted leaves its layout by itself.
    delete shown;
    shown = table;
    if (table)
        area->layout()->addWidget(table);
}

} // namespace korvid::ui
