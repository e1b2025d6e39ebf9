// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/ByteGroups.h"
#include "report/CaseFreeToken.h"
#include "report/ScanBuffer.h"
#include "report/ThirtyTwoBytes.h"
#include "report/WideInstructions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Finds the table cells of a report's text as it arrives, by a handful of fixed tokens, not HTML:
// a cell opens with "<TD>" or "<TD ALIGN="RIGHT">" (any case) and ends at "</TD>"; a cell holding
// "<TABLE" is skipped in favour of the inner cells. It keeps only the unfinished cell (or the few
// bytes that may begin a "<TD"); what a cell holds is not its business.
class CellFinder {
public:
    // Room for `length` more bytes of text; valid until the next call that changes the finder.
    char* Room(std::size_t length) { return m_buffer.Room(length); }
    // Takes `length` bytes written into Room() as text, and hands the text of every cell now
    // complete to `read(text, length, tests)` where it lies in the running text, followed by at
    // least ScanBuffer::kPadding readable bytes; `tests` are the 32-byte tests the finder's loop is
    // built with (see ThirtyTwoBytes.h), for the reader to use too.
    template <typename Read> void Grow(std::size_t length, Read&& read) {
        m_buffer.Grow(length);
#if KORVID_HAS_WIDE_PATH
        if (HasWideInstructions())
            FindCellsWide(read);
        else
#endif
            FindCells<bytes::SixteenTwice>(read);
        DropConsumedText();
    }

    // How many bytes are held back for cells not yet complete.
    std::size_t BufferedBytes() const {
        return static_cast<std::size_t>(End() - Front());
    }

private:
    // The report's letter case does not matter: every token matches in any case.
    static constexpr CaseFreeToken kRightAlignedTag{"<TD ALIGN=\"RIGHT\">"};
    // What follows the "<T" the index has matched, in one group of sixteen bytes.
    static constexpr CaseFreeSixteen kRightAlignedRest{"D ALIGN=\"RIGHT\">"};
    static_assert(kRightAlignedTag.size() == 2 + CaseFreeSixteen::kLength);
    static constexpr std::size_t kPlainTagLength = 4; // "<TD>"
    static constexpr CaseFreeToken kCellEnd{"</TD>"};
    static constexpr CaseFreeToken kNestedTable{"<TABLE"};
    // A tag the index marks, "<TD>" or "<TD ", is this long; one cut by the end of the text may be
    // completed by the next bytes.
    static constexpr std::size_t kMarkedTagLength = 4;
    // The index is walked this many words at a time: the places found in them fit a small array.
    static constexpr std::size_t kRunWords = 64;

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

    // The cells found in the text, with `Bytes`' tests of 32 bytes at a time (see ThirtyTwoBytes.h).
    template <typename Bytes, typename Read> void FindCells(Read&& read);
#if KORVID_HAS_WIDE_PATH
    template <typename Read> KORVID_WIDE_FUNCTION void FindCellsWide(Read&& read) {
        FindCells<bytes::ThirtyTwoAtOnce>(read);
    }
#endif
    // Finds the first "</TD>" at or after `from`, noting a "<TABLE" before it; `table` says whether
    // one was met before `from`.
    CellEnd FindEnd(std::size_t from, bool table) const;
    // Where the first '<' at or after `from` lies in the 64 bytes from there, as a bit, or 0.
    std::uint64_t LessThanSignsFrom(std::size_t from) const {
        const std::size_t rest = m_buffer.size() - from;
        const std::uint64_t inText = rest >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << rest) - 1;
        return bytes::MaskOf64(m_buffer.data() + from, '<') & inText;
    }
    void DropConsumedText();
    // How many of the text's last bytes begin a "<TD" that the next bytes may complete: 0 to 3.
    std::size_t TagBeginningAtTheEnd() const;

    std::uint64_t End() const {
        return m_bufferStart + m_buffer.size();
    }
    std::uint64_t Front() const {
        return m_open ? m_open->tag : m_next;
    }

    ScanBuffer m_buffer;             // text read but not yet dropped
    std::uint64_t m_bufferStart = 0; // stream position of the buffer's first byte
    std::uint64_t m_next = 0;        // stream position where the next tag is looked for
    std::optional<OpenCell> m_open;  // a cell waiting for its end
};

template <typename Bytes, typename Read> void CellFinder::FindCells(Read&& read) {
    const char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    const Bytes tests;
    std::size_t next = static_cast<std::size_t>(m_next - m_bufferStart);
    // Hands over the cell whose text begins at `cellText`, or skips its tag if it holds a table.
    const auto take = [&](std::size_t cellText, const CellEnd& end) {
        if (end.table) {
            next = cellText; // only the inner table's own cells are read
        } else {
            read(text + cellText, end.at - cellText, tests);
            next = end.at + kCellEnd.size();
        }
    };
    if (m_open) {
        const std::size_t cellText = static_cast<std::size_t>(m_open->text - m_bufferStart);
        const CellEnd end = FindEnd(static_cast<std::size_t>(m_open->searchedTo - m_bufferStart), m_open->table);
        if (!end.found) {
            m_open->searchedTo = m_bufferStart + end.searchedTo;
            m_open->table = end.table;
            return;
        }
        m_open.reset();
        take(cellText, end);
    }

    const std::uint64_t* const starts = m_buffer.CellStarts();
    const std::size_t words = m_buffer.Words();
    // The places of one run of words, relative to its first byte; up to four more are written.
    std::array<std::uint16_t, kRunWords * 64 / kMarkedTagLength + 4> places;
    for (std::size_t word = next / 64; word < words;) {
        const std::size_t runStart = word * 64;
        const std::size_t runWords = std::min(kRunWords, words - word);
        // The places of the run in order, four a word without a branch on how many there are: the
        // places past a word's last are written too, and not counted.
        std::size_t count = 0;
        for (std::size_t i = 0; i < runWords; ++i) {
            std::uint64_t bits = starts[word + i];
            if (i == 0 && next > runStart)
                bits &= ~std::uint64_t{0} << (next - runStart);
            const auto base = static_cast<std::uint16_t>(i * 64);
            const auto inWord = static_cast<std::size_t>(std::popcount(bits));
            for (std::size_t k = 0; k < 4; ++k) {
                places[count + k] = static_cast<std::uint16_t>(base + std::countr_zero(bits));
                bits &= bits - 1;
                // Hidden from the compiler, which would otherwise leave the loop once the bits run
                // out: a branch on how many places a word holds, which the processor often guesses
                // wrong.
                asm("" : "+r"(bits));
            }
            count += std::min<std::size_t>(inWord, 4);
            for (; bits != 0; bits &= bits - 1)
                places[count++] = static_cast<std::uint16_t>(base + std::countr_zero(bits));
        }
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t p = runStart + places[k];
            if (p < next)
                continue; // inside the cell read last
            const bool plain = text[p + 3] == '>';
            if (p + kRightAlignedTag.size() > size && !plain) [[unlikely]] {
                m_next = m_bufferStart + p; // its tag is not complete yet
                return;
            }
            if (!plain && !kRightAlignedRest.IsAt(text + p + 2))
                continue; // some other tag beginning with "<TD ": never read
            const std::size_t tagLength = plain ? kPlainTagLength : kRightAlignedTag.size();
            const std::size_t cellText = p + tagLength;
            // Most cells are short: then their "</TD>" begins at a '<' in the 32 bytes after the tag,
            // the first one unless the cell holds markup such as a bold number. A nested table, an
            // end near the end of the text or a longer cell is left to FindEnd. Past the text there
            // may be old bytes: no '<' there is taken.
            CellEnd end;
            for (std::uint32_t signs = tests.template MaskOf<bytes::Compared::LessThan>(text + cellText); signs != 0;
                 signs &= signs - 1) {
                const std::size_t at = cellText + static_cast<std::size_t>(std::countr_zero(signs));
                if (at + kNestedTable.size() > size)
                    break;
                if (kCellEnd.IsAt(text + at)) [[likely]] {
                    end = {true, at, 0, false};
                    break;
                }
                if (kNestedTable.IsAt(text + at))
                    break;
            }
            if (!end.found) [[unlikely]] {
                end = FindEnd(cellText, false);
                if (!end.found) {
                    m_open = OpenCell{m_bufferStart + p, m_bufferStart + cellText, m_bufferStart + end.searchedTo,
                                      end.table};
                    m_next = m_bufferStart + p;
                    return;
                }
            }
            take(cellText, end);
        }
        word = std::max(word + runWords, next / 64);
    }
    // Text before a "<TD" is never read: keep only what may begin one.
    m_next = m_bufferStart + std::max(next, size - TagBeginningAtTheEnd());
}

} // namespace korvid
