#include "CellFinder.h"

#include <algorithm>

namespace korvid {

namespace {

// The report's letter case does not matter: every token matches in any case.
constexpr CaseFreeToken kCellStart("<TD");
constexpr CaseFreeToken kPlainTag("<TD>");
constexpr CaseFreeToken kRightAlignedTag("<TD ALIGN=\"RIGHT\">");

// A cell without markup is found by its first '<'; looking only this far ahead for it keeps a long
// cell, still waiting for its end, from being searched again with every chunk.
constexpr std::size_t kPlainCellLookAhead = 256;

} // namespace

void CellFinder::Grow(std::size_t length, const std::uint64_t* signs, CellTexts& cells) {
    m_buffer.Grow(length, signs);
    FindCells(cells);
    DropConsumedText();
}

void CellFinder::Grow(std::size_t length, CellTexts& cells) {
    m_buffer.Grow(length);
    FindCells(cells);
    DropConsumedText();
}

std::uint64_t CellFinder::Find(TokenSearch& search, std::uint64_t from) {
    if (search.foundAt != kNone && search.foundAt >= from)
        return search.foundAt;
    const std::uint64_t start = std::max(from, search.searchedFrom);
    // Every token begins with '<': only those places are compared.
    ScanBuffer::LessThanSigns signs(m_buffer, static_cast<std::size_t>(start - m_bufferStart));
    for (std::size_t at = signs.Next(); at != ScanBuffer::kNone; at = signs.Next()) {
        const std::size_t available = m_buffer.size() - at;
        bool undecided = false;
        for (const CaseFreeToken* token : search.tokens) {
            if (!token)
                continue;
            if (available < token->size()) {
                undecided = true;
            } else if (token->IsAt(m_buffer.data() + at)) {
                search.foundAt = m_bufferStart + at;
                search.found = token;
                return search.foundAt;
            }
        }
        if (undecided) {
            // This '<' may still begin a token once more text arrives: look here again then.
            search.foundAt = kNone;
            search.searchedFrom = m_bufferStart + at;
            return kNone;
        }
    }
    search.foundAt = kNone;
    search.searchedFrom = End();
    return kNone;
}

void CellFinder::FindCells(CellTexts& cells) {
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
        // "</TD>", and no "<TABLE" can lie before it.
        std::size_t cellEnd = signs.NextBefore(cellText + kPlainCellLookAhead);
        if (cellEnd == kNoSign || size - cellEnd < kCellEnd.size() || !kCellEnd.IsAt(text + cellEnd)) {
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
        AddCell(cells, text + cellText, cellEnd - cellText);
    }
    m_front = m_bufferStart + front;
}

void CellFinder::AddShortEquivalent(CellTexts& cells, const char* text, std::size_t length) const {
    const std::string shortText = m_shortEquivalent(std::string_view(text, length));
    // Padded, as CellTexts::Add reads past the text.
    std::array<char, kShortText + CellTexts::kShortCell> padded{};
    const std::size_t shortLength = std::min(shortText.size(), kShortText);
    std::copy_n(shortText.data(), shortLength, padded.data());
    cells.Add(padded.data(), shortLength);
}

void CellFinder::DropConsumedText() {
    const auto consumed = static_cast<std::size_t>(m_front - m_bufferStart);
    if (consumed == 0 || consumed * 2 < m_buffer.size())
        return;
    m_bufferStart += m_buffer.DropFront(consumed);
}

} // namespace korvid
