// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/BillingPeriod.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace korvid {

// A row of sums for each billing period that sessions fell into, kept only for those: a span of
// thousands of years holds no more rows than it has sessions.
template <class Row> class BillingPeriodRows {
public:
    explicit BillingPeriodRows(int billingDay) : m_billingDay(billingDay) {}

    // The row of the billing period holding `day`; null for a day whose period leaves the
    // calendar. Sessions come mostly in day order, so the last period is tried first.
    Row* RowOf(CalendarDay day) {
        if (m_last && day >= m_last->first.start && day <= m_last->first.end)
            return &m_last->second;
        const std::optional<BillingPeriod> period = BillingPeriodHolding(day, m_billingDay);
        if (!period)
            return nullptr;
        auto [place, added] = m_rows.try_emplace(period->start, *period, Row{});
        m_last = &place->second;
        return &m_last->second;
    }

    bool Empty() const { return m_rows.empty(); }

    // The periods Each lists: from the first with a row to the last, empty ones between included.
    std::int64_t PeriodCount() const {
        return m_rows.empty() ? 0 : BillingPeriodsBetween(m_rows.begin()->second.first, m_rows.rbegin()->second.first);
    }

    // Every billing period from the first with a row to the last, oldest first, with its row or,
    // for a period without sessions, an empty one.
    void Each(const std::function<void(const BillingPeriod&, const Row&)>& each) const {
        if (m_rows.empty())
            return;
        const Row empty{};
        ForEachBillingPeriod(m_rows.begin()->second.first, m_rows.rbegin()->second.first.start, m_billingDay,
                             [&](const BillingPeriod& period) {
                                 const auto row = m_rows.find(period.start);
                                 each(period, row == m_rows.end() ? empty : row->second.second);
                             });
    }

    // Only the periods with a row, oldest first.
    void EachWithRow(const std::function<void(const BillingPeriod&, const Row&)>& each) const {
        for (const auto& [start, entry] : m_rows)
            each(entry.first, entry.second);
    }

private:
    int m_billingDay;
    std::map<CalendarDay, std::pair<BillingPeriod, Row>> m_rows; // by the period's start
    std::pair<BillingPeriod, Row>* m_last = nullptr;
};

} // namespace korvid
