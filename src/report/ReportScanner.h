#pragma once

#include "CaseFreeToken.h"
#include "FileError.h"
#include "ScanBuffer.h"
#include "VolumeEntry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// Why a report could not be read at all.
using ScanFailure = FileError;

// Finds the table cells of a call-detail report that hold dates, times and volumes. It knows a
// handful of fixed tokens, not HTML: a cell opens with "<TD>" or "<TD ALIGN="RIGHT">" (any case)
// and ends at "</TD>"; a cell holding "<TABLE" is skipped in favour of the inner cells.
//
// The file is read in chunks of 5000 bytes and each chunk counts only up to its first zero byte;
// otherwise where the chunks end never changes the entries. Work is linear in the input, and
// memory holds only the unfinished cell (or the few bytes that may begin a "<TD").
class ReportScanner {
public:
    using Consumer = std::function<void(const VolumeEntry&)>;

    static constexpr std::size_t kChunkSize = 5000;

    // Reads the regular file at `path` to its end, handing `consumer` one entry per volume cell in
    // file order, on the caller's thread (a second thread only reads the file a few blocks ahead).
    // A path that cannot be opened as a regular file (missing, unreadable, a folder, a FIFO, a
    // device) yields no entries and a failure. A read error part way ends the scan like the end of
    // the file.
    static std::optional<ScanFailure> Scan(const std::string& path, const Consumer& consumer);

    explicit ReportScanner(Consumer consumer);

    // One chunk as read: its text ends at its first zero byte. Complete cells are handed over at
    // once; an unfinished cell waits for the next chunk and is dropped if none comes.
    void FeedChunk(std::string_view chunk);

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

    // A short cell text kept to recognise the same text when it comes again.
    struct RememberedCell {
        static constexpr std::size_t kMaxLength = 16;
        static constexpr std::size_t kNothing = kMaxLength + 1;
        std::array<char, kMaxLength> text{};
        std::size_t length = kNothing;

        bool Matches(const char* cell, std::size_t cellLength) const;
        void Remember(const char* cell, std::size_t cellLength);
    };

    static constexpr std::uint64_t kNone = UINT64_MAX;
    static constexpr CaseFreeToken kCellEnd{"</TD>"};
    static constexpr CaseFreeToken kNestedTable{"<TABLE"};

    void RunCellLoop();
    std::uint64_t Find(TokenSearch& search, std::uint64_t from);
    void DropConsumedText();
    void Classify(const char* text, const char* textEnd);
    void ReadDate(std::string_view cell);
    void ReadTime(std::string_view cell);
    void ReadVolume(std::string_view textBeforeUnit);

    std::uint64_t End() const { return m_bufferStart + m_buffer.size(); }

    Consumer m_consumer;
    ScanBuffer m_buffer;             // text read but not yet dropped
    std::uint64_t m_bufferStart = 0; // stream position of the buffer's first byte
    std::uint64_t m_front = 0;       // stream position of the first unconsumed byte
    // The first "</TD>" or "<TABLE" after a cell's start tells both where it ends and whether it
    // holds a table, in one pass; the second search is only needed behind a table.
    TokenSearch m_cellEndOrTable{{&kCellEnd, &kNestedTable}, kNone};
    TokenSearch m_cellEnd{{&kCellEnd, nullptr}, kNone};

    // The date and time stated last.
    VolumeEntry m_current;
    // Reports repeat each date on every row, and a cost such as 0.00 on most: a text with a full stop
    // that was read before reads the same way again, and changes nothing this time.
    RememberedCell m_dateCell;        // the text that set the current date
    RememberedCell m_refusedDateCell; // the last text with a full stop that did not read as a date
};

} // namespace korvid
