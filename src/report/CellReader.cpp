// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CellReader.h"

#include <cstring>

namespace korvid {

// Remembers the texts of date cells, and reads the dates and times that the mask tests leave
// undecided. A date that reads goes into the current entry and its text is remembered; a refused
// text is remembered apart, so that ReadDate can skip either when it comes again. Times are stored
// without being remembered.
void CellReader::RememberedCell::Remember(const char* cell, std::size_t cellLength) {
    if (cellLength > kMaxLength) {
        // The old text must go: after a long date cell it would still match, and its date would
        // not be set again.
        m_length = kNothing;
        return;
    }
    // The bytes past the cell are masked off, as Matches() masks them off the text it is given.
    unsigned char mask[kMaxLength] = {};
    std::memset(mask, 0xFF, cellLength);
    std::memcpy(m_mask, mask, sizeof m_mask);
    std::memcpy(m_text, cell, sizeof m_text);
    m_text[0] &= m_mask[0];
    m_text[1] &= m_mask[1];
    m_length = cellLength;
}

void CellReader::ReadUnusualDate(const char* text, std::size_t length) {
    if (const auto date = DateOfDateCell(std::string_view(text, length)))
        SetDate(*date, text, length);
    else
        m_refusedDateCell.Remember(text, length);
}

void CellReader::ReadUnusualTime(const char* text, std::size_t length) {
    if (const auto time = TimeOfTimeCell(std::string_view(text, length)))
        SetTime(*time);
}

void CellReader::SetDate(const CellDate& date, const char* text, std::size_t length) {
    m_current.hasDate = true;
    m_current.day = date.day;
    m_current.month = date.month;
    m_current.year = date.year;
    m_dateCell.Remember(text, length);
}

} // namespace korvid
