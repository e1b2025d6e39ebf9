// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CaseFreeToken.h"
#include "CellTexts.h"
#include "ScanBuffer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvid {

// Finds the table cells of a report's text as it arrives, by a handful of fixed tokens, not HTML:
// a cell opens with "<TD>" or "<TD ALIGN="RIGHT">" (any case) and ends at "</TD>"; a cell holding
// "<TABLE" is skipped in favour of the inner cells. It keeps only the unfinished cell (or the few
// bytes that may begin a "<TD"); what a cell holds is not its business. It shares nothing with
// other objects, so it may work on another thread than the one that reads the cells it finds.
class CellFinder {
public:
    // A cell longer than this is handed over as the short text that reads the same way, when the
    // finder is given a way to make one: the reading thread holds no second copy of a long cell.
    static constexpr std::size_t kLongCell = 4096;
    // The short text that reads as the cell text does; at most kShortText bytes.
    using ShortEquivalent = std::string (*)(std::string_view cellText);
    static constexpr std::size_t kShortText = 32;

    // `longCell` moves the bar for a long cell; only tests lower it.
    explicit CellFinder(ShortEquivalent shortEquivalent = nullptr, std::size_t longCell = kLongCell)
        : m_shortEquivalent(shortEquivalent), m_longCell(longCell) {}

    // Room for `length` more bytes of text; valid until the next call that changes the finder.
    char* Room(std::size_t length) { return m_buffer.Room(length); }
    // Takes `length` bytes written into Room() as text, and hands the text of every cell now
    // complete to `read(text, length)` where it lies in the running text, followed by at least
    // ScanBuffer::kPadding readable bytes.
    template <typename Read> void Grow(std::size_t length, Read&& read) {
        m_buffer.Grow(length);
        FindCells(read);
        DropConsumedText();
    }
    // The same, adding the cells' texts to `cells` for another thread to read.
    void Grow(std::size_t length, CellTexts& cells);

    // How many bytes are held back for cells not yet complete.
    std::size_t BufferedBytes() const { return static_cast<std::size_t>(End() - m_front); }

private:
    // Caches the first place at or after a position that only ever grows where one of (up to) two
    // tokens begins, so that no byte is searched twice. Positions count bytes from the scan's start.
    struct TokenSearch {
        std::array<const CaseFreeToken*, 2> tokens;
        std::uint64_t foundAt;
        const CaseFreeToken* found = nullptr; // the token that begins at foundAt
        std::uint64_t searchedFrom = 0;
    };

    static constexpr std::uint64_t kNone = UINT64_MAX;
    // The report's letter case does not matter: every token matches in any case.
    static constexpr CaseFreeToken kCellStart{"<TD"};
    static constexpr CaseFreeToken kPlainTag{"<TD>"};
    static constexpr CaseFreeToken kRightAlignedTag{"<TD ALIGN=\"RIGHT\">"};
    // A cell without markup is found by its first '<'; looking only this far ahead for it keeps a long
    // cell, still waiting for its end, from being searched again with every chunk.
    static constexpr std::size_t kPlainCellLookAhead = 256;
    static constexpr CaseFreeToken kCellEnd{"</TD>"};
    static constexpr CaseFreeToken kNestedTable{"<TABLE"};

    template <typename Read> void FindCells(Read&& read);
    void AddCell(CellTexts& cells, const char* text, std::size_t length) const {
        if (length > m_longCell && m_shortEquivalent)
            AddShortEquivalent(cells, text, length);
        else
            cells.Add(text, length);
    }
    void AddShortEquivalent(CellTexts& cells, const char* text, std::size_t length) const;
    std::uint64_t Find(TokenSearch& search, std::uint64_t from);
    void DropConsumedText();

    std::uint64_t End() const { return m_bufferStart + m_buffer.size(); }

    ShortEquivalent m_shortEquivalent;
    std::size_t m_longCell;
    ScanBuffer m_buffer;             // text read but not yet dropped
    std::uint64_t m_bufferStart = 0; // stream position of the buffer's first byte
    std::uint64_t m_front = 0;       // stream position of the first unconsumed byte
    // The first "</TD>" or "<TABLE" after a cell's start tells both where it ends and whether it
    // holds a table, in one pass; the second search is only needed behind a table.
    TokenSearch m_cellEndOrTable{{&kCellEnd, &kNestedTable}, kNone};
    TokenSearch m_cellEnd{{&kCellEnd, nullptr}, kNone};
};

template <typename Read> void CellFinder::FindCells(Read&& read) {
    const char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    constexpr std::size_t kNoSign = ScanBuffer::kNone;
    std::size_t front = static_cast<std::size_t>(m_front - m_bufferStart);
    // Every token begins with '<', and every '<' is looked at in turn.
    ScanBuffer::LessThanSigns signs(m_buffer, front);
    for (;;) {
        const std::size_t p = signs.Next();
        if (p == kNoSign) {
            // Text before a "<TD" is never read: keep only what may begin one.
            front = std::max(front, size - std::min<std::size_t>(size, 2));
            break;
        }
        const char* const at = text + p;
        const std::size_t available = size - p;
        std::size_t tagLength;
        if (available >= kRightAlignedTag.size()) {
            // Nearly every '<' has both tags' worth of text after it. Which tag it is comes from
            // the page, not from a pattern a branch could learn: both are tested, then one choice.
            const bool plain = kPlainTag.IsAt(at);
            const bool rightAligned = kRightAlignedTag.IsAt(at);
            tagLength = plain ? kPlainTag.size() : rightAligned ? kRightAlignedTag.size() : 0;
            if (tagLength == 0)
                continue; // not a cell, or some other tag beginning with "<TD": never read
        } else if (available >= kPlainTag.size() && kPlainTag.IsAt(at)) {
            tagLength = kPlainTag.size();
        } else if (available < kCellStart.size()) {
            front = p; // may still begin "<TD"
            break;
        } else if (!kCellStart.IsAt(at)) {
            continue;
        } else {
            front = p; // its tag is not complete yet
            break;
        }
        const std::size_t cellText = p + tagLength;

        // Most cells hold no markup: then the next '<' (the opening tags hold no other) begins their
        // "</TD>". Markup inside a cell, such as a bold number, is walked here too, as far as the
        // look-ahead goes; a table, or a '<' too near the end of the text to tell, is left to Find.
        std::size_t cellEnd;
        for (;;) {
            cellEnd = signs.NextBefore(cellText + kPlainCellLookAhead);
            if (cellEnd == kNoSign)
                break;
            const std::size_t afterSign = size - cellEnd;
            if (afterSign >= kCellEnd.size() && kCellEnd.IsAt(text + cellEnd))
                break;
            if (afterSign < kNestedTable.size() || kNestedTable.IsAt(text + cellEnd)) {
                cellEnd = kNoSign;
                break;
            }
        }
        if (cellEnd == kNoSign) {
            const std::uint64_t cellStart = m_bufferStart + p;
            const std::uint64_t endPosition = Find(m_cellEndOrTable, cellStart);
            if (endPosition == kNone) {
                front = p;
                break;
            }
            if (m_cellEndOrTable.found == &kNestedTable) {
                // A cell that never ends waits for its end even when it holds a table.
                if (Find(m_cellEnd, endPosition) == kNone) {
                    front = p;
                    break;
                }
                // Only the inner table's own cells are read.
                signs.Seek(cellText);
                continue;
            }
            cellEnd = static_cast<std::size_t>(endPosition - m_bufferStart);
            signs.Seek(cellEnd + kCellEnd.size());
        }
        front = cellEnd + kCellEnd.size();
        read(text + cellText, cellEnd - cellText);
    }
    m_front = m_bufferStart + front;
}

} // namespace korvid
