// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/CaseFreeToken.h"
#include "report/ScanBuffer.h"
#include "report/wide/ByteTests.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

namespace korvid {

// Finds the table cells of a report's text as it arrives, by a handful of fixed tokens, not HTML:
// a cell opens with "<TD>" or "<TD ALIGN="RIGHT">" (any case) and ends at "</TD>"; a cell holding
// "<TABLE" is skipped in favour of the inner cells. It keeps only the unfinished cell (or the few
// bytes that may begin a "<TD"); what a cell holds is not its business.
//
// Where the text runs out before a question can be answered (a "<TD" with too few bytes after it
// to tell its tag, a cell without its "</TD>"), the finder waits for more text there; what it holds
// when the report ends is dropped.
//
// It looks at the text 32 bytes at a time, at its '<' signs only. (An index of every "<TD", written
// with the wide compares as the text arrived, saved 9 % (mixed) and 6 % (tidy) of the CPU time; it
// has been taken out.)
class CellFinder {
public:
    // Room for `length` more bytes of text; valid until the next call that changes the finder.
    char* Room(std::size_t length) { return m_buffer.Room(length); }
    // Takes `length` bytes written into Room() as text, and hands the text of every cell now
    // complete to `read(text, length)` where it lies in the running text, followed by at least
    // ScanBuffer::kPadding readable bytes. `tests` are the byte tests of the scan's path (see
    // wide/ByteTests.h).
    template <typename Bytes, typename Read> void Grow(std::size_t length, const Bytes& tests, Read&& read) {
        m_buffer.Grow(length);
        FindCells(tests, read);
        DropConsumedText();
    }

    // How many bytes are held back for cells not yet complete.
    std::size_t BufferedBytes() const { return static_cast<std::size_t>(End() - Front()); }

private:
    // The report's letter case does not matter: every token matches in any case.
    static constexpr std::size_t kCellStartLength = 3; // "<TD"
    static constexpr CaseFreeToken kRightAlignedTag{"<TD ALIGN=\"RIGHT\">"};
    static constexpr std::size_t kPlainTagLength = 4; // "<TD>"
    static constexpr CaseFreeToken kCellEnd{"</TD>"};
    static constexpr CaseFreeToken kNestedTable{"<TABLE"};

    // A cell whose "</TD>" is not in the text yet. Positions count bytes from the scan's start.
    struct OpenCell {
        std::uint64_t tag;        // where its opening tag begins
        std::uint64_t text;       // where its text begins
        std::uint64_t searchedTo; // no "</TD>" begins before this
        bool table = false;       // a "<TABLE" comes before its end
    };

    // What looking for a cell's end found, in buffer offsets.
    struct CellEnd {
        bool found = false;
        std::size_t at = 0;         // where the "</TD>" begins, when found
        std::size_t searchedTo = 0; // when not found: no "</TD>" begins before this
        bool table = false;         // a "<TABLE" comes first
    };

    template <typename Bytes, typename Read> void FindCells(const Bytes& tests, Read&& read);
    // Finds the first "</TD>" at or after `from`, noting a "<TABLE" before it; `table` says whether
    // one was met before `from`.
    template <typename Bytes> CellEnd FindEnd(std::size_t from, bool table, const Bytes& tests) const;
    // The '<' signs of the text in the 32 bytes from `window`: past the text there may be old bytes.
    template <typename Bytes> std::uint32_t LessThanSigns(std::size_t window, const Bytes& tests) const {
        const std::uint32_t signs = tests.template MaskOf<wide::Compared::LessThan>(m_buffer.data() + window);
        const std::size_t rest = m_buffer.size() - window;
        return rest >= 32 ? signs : signs & ((std::uint32_t{1} << rest) - 1);
    }
    // Keeps the text from `at` on for the next bytes, to look at it again then.
    void Wait(std::size_t at) { m_next = m_bufferStart + at; }
    void DropConsumedText();

    std::uint64_t End() const { return m_bufferStart + m_buffer.size(); }
    std::uint64_t Front() const { return m_open ? m_open->tag : m_next; }

    ScanBuffer m_buffer;             // text read but not yet dropped
    std::uint64_t m_bufferStart = 0; // stream position of the buffer's first byte
    std::uint64_t m_next = 0;        // stream position where the next "<TD" is looked for
    std::optional<OpenCell> m_open;  // a cell waiting for its end
};

template <typename Bytes, typename Read> void CellFinder::FindCells(const Bytes& tests, Read&& read) {
    const char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    std::size_t next = static_cast<std::size_t>(m_next - m_bufferStart);
    // Hands over the cell whose text begins at `cellText`, or skips its tag if it holds a table.
    const auto take = [&](std::size_t cellText, const CellEnd& end) {
        if (end.table) {
            next = cellText; // only the inner table's own cells are read
        } else {
            read(text + cellText, end.at - cellText);
            next = end.at + kCellEnd.size();
        }
    };
    if (m_open) {
        const std::size_t cellText = static_cast<std::size_t>(m_open->text - m_bufferStart);
        const CellEnd end =
            FindEnd(static_cast<std::size_t>(m_open->searchedTo - m_bufferStart), m_open->table, tests);
        if (!end.found) {
            m_open->searchedTo = m_bufferStart + end.searchedTo;
            m_open->table = end.table;
            return;
        }
        m_open.reset();
        take(cellText, end);
    }

    // Every cell begins with '<': only those places are looked at, 32 bytes at a time.
    for (std::size_t window = next; window < size;) {
        std::size_t windowEnd = window + 32;
        for (std::uint32_t signs = LessThanSigns(window, tests); signs != 0; signs &= signs - 1) {
            const std::size_t p = window + static_cast<std::size_t>(std::countr_zero(signs));
            if (p < next)
                continue; // inside the cell read last
            // A '<' whose tag the text cannot tell yet: the scan waits here for more text.
            if (p + kCellStartLength > size)
                return Wait(p);
            if (wide::Folded(text[p + 1]) != 't' || wide::Folded(text[p + 2]) != 'd')
                continue; // not a "<TD", in any letter case
            if (p + kPlainTagLength > size) [[unlikely]]
                return Wait(p);
            const bool plain = text[p + 3] == '>';
            if (!plain) {
                if (p + kRightAlignedTag.size() > size) [[unlikely]]
                    return Wait(p);
                if (!kRightAlignedTag.IsAt(text + p))
                    continue; // some other tag beginning with "<TD": never read
            }
            const std::size_t cellText = p + (plain ? kPlainTagLength : kRightAlignedTag.size());
            const CellEnd end = FindEnd(cellText, false, tests);
            if (!end.found) {
                m_open =
                    OpenCell{m_bufferStart + p, m_bufferStart + cellText, m_bufferStart + end.searchedTo, end.table};
                return Wait(p);
            }
            take(cellText, end);
            if (next >= windowEnd)
                break; // the cell ran past these 32 bytes: look on after it
        }
        window = std::max(windowEnd, next);
    }
    // Text before a "<TD" is never read.
    m_next = m_bufferStart + std::max(next, size);
}

template <typename Bytes> CellFinder::CellEnd CellFinder::FindEnd(std::size_t from, bool table, const Bytes& tests) const {
    const char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    // Every token begins with '<': only those places are compared, 32 bytes at a time.
    for (std::size_t window = from; window < size; window += 32) {
        for (std::uint32_t signs = LessThanSigns(window, tests); signs != 0; signs &= signs - 1) {
            const std::size_t at = window + static_cast<std::size_t>(std::countr_zero(signs));
            if (at + kCellEnd.size() <= size && kCellEnd.IsAt(text + at))
                return {true, at, 0, table};
            if (at + kNestedTable.size() > size)
                return {false, 0, at, table}; // may still begin either token once more text arrives
            table = table || kNestedTable.IsAt(text + at);
        }
    }
    return {false, 0, std::max(from, size), table};
}

} // namespace korvid
