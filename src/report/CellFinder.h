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
    // Takes `length` bytes written into Room() as text, their '<' signs indexed beforehand by
    // ScanBuffer::IndexLessThanSigns (or here, without `signs`), and adds the text of every cell
    // now complete to `cells`.
    void Grow(std::size_t length, const std::uint64_t* signs, CellTexts& cells);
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
    static constexpr CaseFreeToken kCellEnd{"</TD>"};
    static constexpr CaseFreeToken kNestedTable{"<TABLE"};

    void FindCells(CellTexts& cells);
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

} // namespace korvid
