#include "ReportScanner.h"

#include "CrtPrint.h"
#include "CrtScan.h"
#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <unistd.h>

namespace korvid {

namespace {

constexpr std::string_view kRightAlignedTag = "<TD ALIGN=\"RIGHT\">";
constexpr crt::UnsignedFormat kDateFormat("%02u.%02u.%04u");
constexpr crt::UnsignedFormat kTimeFormat("%u:%02u:%02u");

void UpperCaseAscii(char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        text[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
    }
}

// Whether any byte of `word` equals `c` (the classic test for a zero byte, applied to word ^ c...c).
constexpr bool HasByte(std::uint64_t word, unsigned char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const std::uint64_t x = word ^ (kOnes * c);
    return ((x - kOnes) & ~x & kHighs) != 0;
}

// What a cell holds, as far as its kind depends on it.
constexpr unsigned kDot = 1;
constexpr unsigned kColon = 2;
constexpr unsigned kPlus = 4;
constexpr unsigned kLetterK = 8;

unsigned MarksOf(std::uint64_t word) {
    return (HasByte(word, '.') ? kDot : 0) | (HasByte(word, ':') ? kColon : 0) | (HasByte(word, '+') ? kPlus : 0) |
           (HasByte(word, 'K') ? kLetterK : 0);
}

// Eight bytes at a time: cells are read whole, and this is the per-byte work of every cell.
unsigned CellMarks(std::string_view cell) {
    unsigned marks = 0;
    const char* at = cell.data();
    const std::size_t size = cell.size();
    std::uint64_t word;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = at[i];
            marks |=
                (c == '.' ? kDot : 0) | (c == ':' ? kColon : 0) | (c == '+' ? kPlus : 0) | (c == 'K' ? kLetterK : 0);
        }
        return marks;
    }
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::memcpy(&word, at + i, 8);
        marks |= MarksOf(word);
    }
    if (i < size) {
        // The last eight bytes, overlapping the ones already seen.
        std::memcpy(&word, at + size - 8, 8);
        marks |= MarksOf(word);
    }
    return marks;
}

constexpr bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Hours * 60 + minutes of a time cell, read with "%u:%02u:%02u"; empty unless all three numbers read.
// Nearly every time cell is written "hh:mm:ss", which is read here directly.
std::optional<std::uint32_t> MinuteOfDayOfTimeCell(std::string_view cell) {
    const char* c = cell.data();
    if (cell.size() == 8 && c[2] == ':' && c[5] == ':' && IsDigit(c[0]) && IsDigit(c[1]) && IsDigit(c[3]) &&
        IsDigit(c[4]) && IsDigit(c[6]) && IsDigit(c[7])) {
        const auto hours = static_cast<std::uint32_t>((c[0] - '0') * 10 + (c[1] - '0'));
        const auto minutes = static_cast<std::uint32_t>((c[3] - '0') * 10 + (c[4] - '0'));
        return hours * 60u + minutes;
    }
    std::array<std::uint32_t, 3> numbers;
    if (crt::ScanUnsigned(cell, kTimeFormat, numbers) != 3)
        return std::nullopt;
    return numbers[0] * 60u + numbers[1];
}

// Every token begins with '<': find that byte, then compare the rest in place. This is the scan's
// innermost loop, and the generic substring search costs several times more per call.
std::size_t FindToken(std::string_view text, std::string_view token) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (at < end) {
        at = static_cast<const char*>(std::memchr(at, token[0], static_cast<std::size_t>(end - at)));
        if (!at || static_cast<std::size_t>(end - at) < token.size())
            return std::string_view::npos;
        std::size_t matched = 1;
        while (matched < token.size() && at[matched] == token[matched])
            ++matched;
        if (matched == token.size())
            return static_cast<std::size_t>(at - begin);
        ++at;
    }
    return std::string_view::npos;
}

// Fills `buffer` unless the file ends first; a read error counts as the end of the file.
std::size_t ReadUpTo(int fd, char* buffer, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd, buffer + total, size - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

} // namespace

std::optional<ScanFailure> ReportScanner::Scan(const std::string& path, const Consumer& consumer) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return std::move(*error);
    const FileDescriptor& file = std::get<RegularFile>(opened).descriptor;

    ReportScanner scanner(consumer);
    // Whole chunks are read several at a time; each still counts on its own for the zero-byte rule.
    std::vector<char> block(kChunkSize * 16);
    for (;;) {
        const std::size_t got = ReadUpTo(file.get(), block.data(), block.size());
        for (std::size_t offset = 0; offset < got; offset += kChunkSize)
            scanner.FeedChunk(std::string_view(block.data() + offset, std::min(kChunkSize, got - offset)));
        if (got < block.size())
            break;
    }
    return std::nullopt;
}

ReportScanner::ReportScanner(Consumer consumer) : m_consumer(std::move(consumer)) {}

void ReportScanner::FeedChunk(std::string_view chunk) {
    const void* zero = std::memchr(chunk.data(), 0, chunk.size());
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chunk.data()) : chunk.size();
    const std::size_t oldSize = m_buffer.size();
    m_buffer.append(chunk.data(), length);
    UpperCaseAscii(m_buffer.data() + oldSize, length);
    RunCellLoop();
    DropConsumedText();
}

std::string_view ReportScanner::At(std::uint64_t position, std::size_t length) const {
    return std::string_view(m_buffer).substr(static_cast<std::size_t>(position - m_bufferStart), length);
}

std::uint64_t ReportScanner::Find(TokenSearch& search, std::uint64_t from) {
    if (search.foundAt != kNone && search.foundAt >= from)
        return search.foundAt;
    const std::uint64_t start = std::max(from, search.searchedFrom);
    if (start < End()) {
        const std::size_t found = FindToken(At(start, static_cast<std::size_t>(End() - start)), search.token);
        if (found != std::string_view::npos) {
            search.foundAt = start + found;
            return search.foundAt;
        }
    }
    search.foundAt = kNone;
    // The last bytes may still begin the token once more text arrives.
    const std::uint64_t partial = search.token.size() - 1;
    search.searchedFrom = std::max(start, End() >= partial ? End() - partial : 0);
    return kNone;
}

bool ReportScanner::StartsWith(std::uint64_t position, std::string_view token) const {
    if (End() - position < token.size())
        return false;
    const char* at = m_buffer.data() + (position - m_bufferStart);
    for (std::size_t i = 0; i < token.size(); ++i)
        if (at[i] != token[i])
            return false;
    return true;
}

std::uint64_t ReportScanner::PlainCellEnd(std::uint64_t textStart) const {
    // Most cells hold no markup: then the first '<' after the opening tag begins their "</TD>", and
    // no "<TABLE" can lie before it (the opening tags hold none either).
    if (textStart >= End())
        return kNone;
    // Looking only a short way ahead keeps a long cell, still waiting for its end, from being
    // searched again with every chunk.
    constexpr std::size_t kLookAhead = 256;
    const std::string_view rest =
        At(textStart, static_cast<std::size_t>(std::min<std::uint64_t>(End() - textStart, kLookAhead)));
    const void* less = std::memchr(rest.data(), '<', rest.size());
    if (!less)
        return kNone;
    const auto offset = static_cast<std::size_t>(static_cast<const char*>(less) - rest.data());
    if (!StartsWith(textStart + offset, "</TD>"))
        return kNone;
    return textStart + offset;
}

void ReportScanner::RunCellLoop() {
    for (;;) {
        // Cells usually follow each other directly.
        const std::uint64_t p = StartsWith(m_front, "<TD") ? m_front : Find(m_cellStart, m_front);
        if (p == kNone) {
            // Text before a "<TD" is never read: keep only what may begin one.
            m_front = std::max(m_front, End() >= 2 ? End() - 2 : 0);
            return;
        }
        m_front = p;
        if (End() < p + 4)
            return;
        std::size_t tagLength = 4;
        if (At(p + 3, 1)[0] != '>') {
            if (End() < p + kRightAlignedTag.size())
                return;
            if (At(p, kRightAlignedTag.size()) != kRightAlignedTag) {
                // Some other tag beginning with "<TD": skip it, never read its text.
                m_front = p + 3;
                continue;
            }
            tagLength = kRightAlignedTag.size();
        }
        const std::uint64_t textStart = p + tagLength;
        std::uint64_t cellEnd = PlainCellEnd(textStart);
        if (cellEnd == kNone) {
            cellEnd = Find(m_cellEnd, p);
            if (cellEnd == kNone)
                return;
            const std::uint64_t nestedTable = Find(m_nestedTable, p);
            if (nestedTable != kNone && nestedTable < cellEnd) {
                // Only the inner table's own cells are read.
                m_front = textStart;
                continue;
            }
        }
        m_front = cellEnd + 5;
        Classify(crt::TrimSpace(At(textStart, static_cast<std::size_t>(cellEnd - textStart))));
    }
}

void ReportScanner::DropConsumedText() {
    const auto consumed = static_cast<std::size_t>(m_front - m_bufferStart);
    if (consumed == 0 || consumed * 2 < m_buffer.size())
        return;
    m_buffer.erase(0, consumed);
    m_bufferStart = m_front;
}

void ReportScanner::Classify(std::string_view cell) {
    // Reports repeat each date on every row, and a cost such as 0.00 on most: a text with a full stop
    // that was read before reads the same way again, and changes nothing this time.
    if (cell == m_dateCell || cell == m_refusedDateCell)
        return;
    // What the cell holds decides its kind; the first kind that applies wins.
    const unsigned marks = CellMarks(cell);
    std::array<std::uint32_t, 3> numbers;
    if (marks & kDot) {
        if (crt::ScanUnsigned(cell, kDateFormat, numbers) == 3) {
            SetDate(numbers[0], numbers[1], numbers[2]);
            m_dateCell = cell;
        } else {
            m_refusedDateCell = cell;
        }
        return;
    }
    if ((marks & kColon) && !(marks & kPlus)) {
        if (const auto minute = MinuteOfDayOfTimeCell(cell))
            m_current.minuteOfDay = *minute;
        return;
    }
    if (!(marks & kLetterK))
        return;
    const std::size_t unit = cell.find("KB");
    if (unit == std::string_view::npos)
        return;
    m_current.kilobytes = crt::LeadingInteger(crt::TrimSpace(cell.substr(0, unit)));
    m_consumer(m_current);
}

void ReportScanner::SetDate(std::uint32_t day, std::uint32_t month, std::uint32_t year) {
    m_current.day = day;
    m_current.month = month;
    m_current.year = year;
    m_current.dayKey = crt::ZeroPadded(year, 4) + "." + crt::ZeroPadded(month, 2) + "." + crt::ZeroPadded(day, 2);
}

} // namespace korvid
