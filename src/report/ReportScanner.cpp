#include "ReportScanner.h"

#include "CrtPrint.h"
#include "CrtScan.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid {

namespace {

constexpr std::string_view kRightAlignedTag = "<TD ALIGN=\"RIGHT\">";

void UpperCaseAscii(char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        text[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
    }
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

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<ScanFailure> ReportScanner::Scan(const std::string& path, const Consumer& consumer) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; only regular files are read.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return ScanFailure{std::strerror(errno)};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return ScanFailure{std::strerror(errno)};
    if (S_ISDIR(status.st_mode))
        return ScanFailure{std::strerror(EISDIR)};
    if (!S_ISREG(status.st_mode))
        return ScanFailure{"not a regular file"};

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
        const std::size_t found = At(start, static_cast<std::size_t>(End() - start)).find(search.token);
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

void ReportScanner::RunCellLoop() {
    for (;;) {
        const std::uint64_t p = Find(m_cellStart, m_front);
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
        const std::uint64_t cellEnd = Find(m_cellEnd, p);
        if (cellEnd == kNone)
            return;
        const std::uint64_t nestedTable = Find(m_nestedTable, p);
        if (nestedTable != kNone && nestedTable < cellEnd) {
            // Only the inner table's own cells are read.
            m_front = p + tagLength;
            continue;
        }
        const std::uint64_t textStart = p + tagLength;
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
    std::array<std::uint32_t, 3> numbers{};
    if (cell.find('.') != std::string_view::npos) {
        if (crt::ScanUnsigned(cell, "%02u.%02u.%04u", numbers) == 3) {
            m_current.day = numbers[0];
            m_current.month = numbers[1];
            m_current.year = numbers[2];
            m_current.dayKey = crt::ZeroPadded(m_current.year, 4) + "." + crt::ZeroPadded(m_current.month, 2) + "." +
                               crt::ZeroPadded(m_current.day, 2);
        }
        return;
    }
    if (cell.find(':') != std::string_view::npos && cell.find('+') == std::string_view::npos) {
        if (crt::ScanUnsigned(cell, "%u:%02u:%02u", numbers) == 3)
            m_current.minuteOfDay = numbers[0] * 60u + numbers[1];
        return;
    }
    const std::size_t unit = cell.find("KB");
    if (unit == std::string_view::npos)
        return;
    m_current.kilobytes = crt::LeadingInteger(crt::TrimSpace(cell.substr(0, unit)));
    m_consumer(m_current);
}

} // namespace korvid
