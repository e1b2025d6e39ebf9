// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartTable.h"
#include "chart/WhatIfSource.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QThread;

namespace Ui {
class WhatIfPage;
}

namespace korvid::ui {

class NumberTable;

// The "Что если" tab of the chart window: for a length of night in hours, the night windows that
// would have moved the most out of the allowance, with what each would have moved in each billing
// period; "Проверить период..." tries a period of the user's in the period editor, and "Добавить
// как период" asks for the chosen window to join the period list. The sessions are counted on a
// thread of their own, so the window never waits for a long history.
class WhatIfPage : public QWidget {
    Q_OBJECT

public:
    using Source = WhatIfSource;

    explicit WhatIfPage(QWidget* parent = nullptr);
    // Waits for a count under way: it reads the history or the report, and must end first.
    ~WhatIfPage() override;

    // Counts the sessions of `source` anew when it differs from the last one, once the page is
    // shown.
    void setSource(Source source);

    // The tables shown: the best windows by billing period, and the period tried, when one was.
    NumberTable* windowsTable() const { return m_windowsTable; }
    NumberTable* candidateTable() const { return m_candidateTable; }
    // The tables shown, as "Сохранить..." writes them.
    std::vector<ChartTable> shownTables() const;
    // Whether a count is under way.
    bool counting() const { return m_running != nullptr; }

signals:
    // "Добавить как период": the chosen window as a Турбо-ночи period over the data's days.
    void addPeriodRequested(const korvid::Period& period);
    // A count has been shown, or said why there is none.
    void counted();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onHoursChanged();
    void onCheckClicked();
    void onAddClicked();

private:
    // Starts the count asked for last, unless one is under way (its end starts the next).
    void startCount();
    void showCount(const std::shared_ptr<const WhatIfAnswer>& count);
    void showWindows();
    // The Турбо-ночи period of the chosen window over the data's days; none without data.
    std::optional<Period> chosenNight() const;
    // Puts `table` in `area` in place of `shown`.
    void replaceTable(QWidget* area, NumberTable*& shown, NumberTable* table);

    std::unique_ptr<Ui::WhatIfPage> m_ui;
    std::optional<Source> m_source;
    std::optional<Period> m_candidate; // the period tried, counted with the next count
    bool m_stale = false;              // the source changed since its last count started
    QThread* m_running = nullptr;
    std::shared_ptr<const WhatIfAnswer> m_shown;
    std::vector<NightWindow> m_windows;
    NumberTable* m_windowsTable = nullptr;
    NumberTable* m_candidateTable = nullptr;
};

} // namespace korvid::ui
