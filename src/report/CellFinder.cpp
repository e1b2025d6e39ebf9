// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellFinder.h"

#include <algorithm>

namespace korvid {

// Holds the parts of the cell search that carry over from one chunk of text to the next. Find
// resumes a token search where it stopped, Grow's overload adds finished cells to a CellTexts, and
// DropConsumedText moves the buffer's start. Stream positions outlast that move; buffer offsets do
// not.
void CellFinder::Grow(std::size_t length, CellTexts& cells) {
    Grow(length, [&](const char* text, std::size_t textLength) { AddCell(cells, text, textLength); });
}

std::uint64_t CellFinder::Find(TokenSearch& search, std::uint64_t from) {
    // kNone is the largest value, so without the first test it would pass for a found place and
    // new text would go unsearched.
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
                // The four bytes "</TD" cannot yet be told from "</TD>"; the other token is still
                // tried.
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

void CellFinder::AddShortEquivalent(CellTexts& cells, const char* text, std::size_t length) const {
    const std::string shortText = m_shortEquivalent(std::string_view(text, length));
    // Padded, as CellTexts::Add reads past the text.
    std::array<char, kShortText + CellTexts::kShortCell> padded{};
    // Anything beyond kShortText is cut off rather than written past the array.
    const std::size_t shortLength = std::min(shortText.size(), kShortText);
    std::copy_n(shortText.data(), shortLength, padded.data());
    cells.Add(padded.data(), shortLength);
}

void CellFinder::DropConsumedText() {
    const auto consumed = static_cast<std::size_t>(m_front - m_bufferStart);
    // With 100 bytes buffered, 49 consumed ones stay and 50 are dropped.
    if (consumed == 0 || consumed * 2 < m_buffer.size())
        return;
    m_bufferStart += m_buffer.DropFront(consumed);
}

} // namespace korvid
