#include "ReportScanner.h"

#include "ByteGroups.h"
#include "CrtPrint.h"
#include "CrtScan.h"
#include "Processors.h"
#include "ReadAhead.h"
#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace korvid {

namespace {

constexpr crt::UnsignedFormat kDateFormat("%02u.%02u.%04u");
constexpr crt::UnsignedFormat kTimeFormat("%u:%02u:%02u");

constexpr bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Whether a trimmed text can begin with a number as scanf's %u reads one: a digit or a sign.
constexpr bool CanBeginNumber(char c) {
    return IsDigit(c) || c == '-' || c == '+';
}

constexpr std::uint32_t TwoDigits(const char* c) {
    return static_cast<std::uint32_t>((c[0] - '0') * 10 + (c[1] - '0'));
}

// A time cell as read: hours * 60 + minutes, and the seconds.
struct TimeOfCell {
    std::uint32_t minuteOfDay = 0;
    std::uint32_t second = 0;
};

// Reads the digits at `c`, before `end` and at most `most` of them, into `value`; returns how many
// there were. No more than nine digits are read, so `value` cannot overflow.
inline std::size_t ReadDigits(const char* c, const char* end, std::size_t most, std::uint32_t& value) {
    std::size_t count = 0;
    value = 0;
    for (; count < most && c + count < end && IsDigit(c[count]); ++count)
        value = value * 10 + static_cast<std::uint32_t>(c[count] - '0');
    return count;
}

// What reading a text of plain numbers found.
enum class PlainReading {
    Read,    // all the numbers
    Refused, // the C library's reader would not read them all either
    Unsure,  // a number begins with white space or a sign, or runs long: the C library's reader tells
};

// Reads numbers joined by `separator`, each of at most `widths` digits (0: up to nine, and more
// are left to the C library), as the "%<width>u" conversions read them when each number is written
// as plain digits. Anything after the last number is not read.
template <std::size_t N>
PlainReading ReadPlainNumbers(std::string_view cell, char separator, const std::array<std::size_t, N>& widths,
                              std::array<std::uint32_t, N>& numbers) {
    const char* c = cell.data();
    const char* const end = c + cell.size();
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t width = widths[i] == 0 ? 9 : widths[i];
        const std::size_t digits = ReadDigits(c, end, width, numbers[i]);
        if (digits == 0) {
            const bool mayBeginNumber = c != end && (crt::IsSpace(*c) || *c == '-' || *c == '+');
            return mayBeginNumber ? PlainReading::Unsure : PlainReading::Refused;
        }
        c += digits;
        if (i + 1 < N && (c == end || *c != separator)) {
            // The same digits are read either way, and the separator does not follow them; only an
            // unlimited number can go on.
            return widths[i] == 0 && c != end && IsDigit(*c) ? PlainReading::Unsure : PlainReading::Refused;
        }
        if (i + 1 < N)
            ++c;
    }
    return PlainReading::Read;
}

// Reads a text of three numbers: directly when they are plain digits, else as `format` says.
bool ReadThreeNumbers(std::string_view cell, char separator, const std::array<std::size_t, 3>& widths,
                      const crt::UnsignedFormat& format, std::array<std::uint32_t, 3>& numbers) {
    switch (ReadPlainNumbers<3>(cell, separator, widths, numbers)) {
    case PlainReading::Read:
        return true;
    case PlainReading::Refused:
        return false;
    case PlainReading::Unsure:
        break;
    }
    return crt::ScanUnsigned(cell, format, numbers) == 3;
}

// The time of a time cell, read with "%u:%02u:%02u"; empty unless all three numbers read.
// Nearly every time cell begins "hh:mm:ss", which is read here at once; other forms of plain digits
// take a short loop. The seconds take two digits at most, and whatever follows them (a zone such as
// MSK) is not read.
std::optional<TimeOfCell> TimeOfTimeCell(std::string_view cell) {
    const char* c = cell.data();
    if (cell.size() >= 8 && c[2] == ':' && c[5] == ':' && IsDigit(c[0]) && IsDigit(c[1]) && IsDigit(c[3]) &&
        IsDigit(c[4]) && IsDigit(c[6]) && IsDigit(c[7])) {
        return TimeOfCell{TwoDigits(c) * 60u + TwoDigits(c + 3), TwoDigits(c + 6)};
    }
    std::array<std::uint32_t, 3> numbers;
    if (!ReadThreeNumbers(cell, ':', {0, 2, 2}, kTimeFormat, numbers))
        return std::nullopt;
    return TimeOfCell{numbers[0] * 60u + numbers[1], numbers[2]};
}

// Day, month and year of a date cell, read with "%02u.%02u.%04u"; empty unless all three numbers read.
// Nearly every date cell begins "dd.mm.yyyy", which is read here at once; other forms of plain
// digits take a short loop. The year takes four digits at most, and whatever follows them is not read.
std::optional<std::array<std::uint32_t, 3>> NumbersOfDateCell(std::string_view cell) {
    const char* c = cell.data();
    if (cell.size() >= 10 && c[2] == '.' && c[5] == '.' && IsDigit(c[0]) && IsDigit(c[1]) && IsDigit(c[3]) &&
        IsDigit(c[4]) && IsDigit(c[6]) && IsDigit(c[7]) && IsDigit(c[8]) && IsDigit(c[9]))
        return std::array{TwoDigits(c), TwoDigits(c + 3), TwoDigits(c + 6) * 100u + TwoDigits(c + 8)};
    std::array<std::uint32_t, 3> numbers;
    if (!ReadThreeNumbers(cell, '.', {2, 2, 4}, kDateFormat, numbers))
        return std::nullopt;
    return numbers;
}

// A volume as atoi reads the text before its unit. Nearly every volume is a few digits, read here
// directly; a sign, a text that does not begin with a digit or a number of many digits goes to
// the general reader.
std::int64_t VolumeOf(std::string_view textBeforeUnit) {
    constexpr std::size_t kQuickDigits = 18; // below 10^18: no overflow to check
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; digits < textBeforeUnit.size() && digits < kQuickDigits && IsDigit(textBeforeUnit[digits]); ++digits)
        value = value * 10 + (textBeforeUnit[digits] - '0');
    if (digits == 0 || digits == kQuickDigits)
        return crt::LeadingInteger(textBeforeUnit);
    return value;
}

// "%04u.%02u.%02u" of year, month and day.
std::string DayKeyOf(std::uint32_t year, std::uint32_t month, std::uint32_t day) {
    if (year > 9999 || month > 99 || day > 99)
        return crt::ZeroPadded(year, 4) + "." + crt::ZeroPadded(month, 2) + "." + crt::ZeroPadded(day, 2);
    std::string key = "0000.00.00";
    const auto put = [&key](std::size_t at, std::uint32_t value, std::size_t digits) {
        for (std::size_t i = at + digits; i-- > at; value /= 10)
            key[i] = static_cast<char>('0' + value % 10);
    };
    put(0, year, 4);
    put(5, month, 2);
    put(8, day, 2);
    return key;
}

// The characters that decide what a cell holds.
struct CellMarks {
    bool fullStop = false;
    bool colon = false;
    bool plus = false;
    std::size_t unitAt = std::string_view::npos; // where the first "KB" begins, in any letter case
};

// Sixteen bytes at a time; the cell's text lies in a buffer with readable padding after it, and
// the bytes loaded past the cell are masked off.
inline CellMarks MarksOf(const char* cell, std::size_t length) {
    unsigned fullStops = 0;
    unsigned colons = 0;
    unsigned pluses = 0;
    std::size_t unitAt = std::string_view::npos;
    for (std::size_t offset = 0; offset < length; offset += bytes::kGroup) {
        const char* group = cell + offset;
        const std::size_t rest = length - offset;
        const unsigned inCell = bytes::LowBits(std::min(rest, bytes::kGroup));
        fullStops |= bytes::MaskOf(group, '.') & inCell;
        colons |= bytes::MaskOf(group, ':') & inCell;
        pluses |= bytes::MaskOf(group, '+') & inCell;
        if (unitAt == std::string_view::npos) {
            // Bit i: a K at i and a B at i + 1, both in the cell.
            const unsigned pairInCell = bytes::LowBits(std::min(rest - 1, bytes::kGroup));
            const unsigned units = bytes::LetterMaskOf(group, 'k') & bytes::LetterMaskOf(group + 1, 'b') & pairInCell;
            if (units)
                unitAt = offset + static_cast<std::size_t>(__builtin_ctz(units));
        }
    }
    return {fullStops != 0, colons != 0, pluses != 0, unitAt};
}

enum class CellKind { None, Date, Time, Volume };

// What the cell holds decides its kind; the first kind that applies wins.
CellKind KindOf(const CellMarks& marks) {
    if (marks.fullStop)
        return CellKind::Date;
    if (marks.colon && !marks.plus)
        return CellKind::Time;
    if (marks.unitAt != std::string_view::npos)
        return CellKind::Volume;
    return CellKind::None;
}

// A field of a date cell, or the seconds of a time cell, as "%0<width>u" reads it back: its digits, or a minus sign and
// the digits when the number came with one (and so wrapped).
std::string FieldText(std::uint32_t value, unsigned width) {
    const std::uint32_t largest = width == 2 ? 99 : 9999;
    if (value <= largest)
        return crt::ZeroPadded(value, width);
    std::string text = std::to_string(0u - value);
    text.insert(text.begin(), '-');
    return text;
}

// The short text that reads exactly as `cellText` does: the same kind, the same numbers, or nothing.
std::string ShortEquivalentOf(std::string_view cellText) {
    const std::string_view cell = crt::TrimSpace(cellText);
    const CellMarks marks = MarksOf(cell.data(), cell.size());
    switch (KindOf(marks)) {
    case CellKind::Date:
        if (!CanBeginNumber(cell.front()))
            return {};
        if (const auto numbers = NumbersOfDateCell(cell)) {
            const auto [day, month, year] = *numbers;
            return FieldText(day, 2) + "." + FieldText(month, 2) + "." + FieldText(year, 4);
        }
        return {};
    case CellKind::Time:
        if (!CanBeginNumber(cell.front()))
            return {};
        if (const auto time = TimeOfTimeCell(cell))
            return std::to_string(time->minuteOfDay / 60) + ":" + crt::ZeroPadded(time->minuteOfDay % 60, 2) + ":" +
                   FieldText(time->second, 2);
        return {};
    case CellKind::Volume:
        return std::to_string(VolumeOf(cell.substr(0, marks.unitAt))) + " KB";
    case CellKind::None:
        break;
    }
    return {};
}

// The text of each 5000-byte chunk of the file ends at its first zero byte, wherever the blocks of
// reading begin and end.
class ZeroByteCut {
public:
    // Cuts the next `length` bytes of the file, at `text`, closing the gaps. Returns how many are left.
    std::size_t Keep(char* text, std::size_t length) {
        if (!m_skipping && !std::memchr(text, 0, length)) {
            m_offsetInChunk = (m_offsetInChunk + length) % ReportScanner::kChunkSize;
            return length;
        }
        std::size_t kept = 0;
        for (std::size_t offset = 0; offset < length;) {
            const std::size_t piece = std::min(ReportScanner::kChunkSize - m_offsetInChunk, length - offset);
            if (!m_skipping) {
                const void* zero = std::memchr(text + offset, 0, piece);
                const std::size_t textLength =
                    zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - (text + offset)) : piece;
                std::memmove(text + kept, text + offset, textLength);
                kept += textLength;
                m_skipping = zero != nullptr;
            }
            offset += piece;
            m_offsetInChunk = (m_offsetInChunk + piece) % ReportScanner::kChunkSize;
            if (m_offsetInChunk == 0)
                m_skipping = false;
        }
        return kept;
    }

private:
    std::size_t m_offsetInChunk = 0;
    bool m_skipping = false; // a zero byte was met in the current chunk
};

// A failure on the reading thread, told as the reason a file could not be read.
ScanFailure FailureOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return FileErrorFromErrno(ENOMEM);
    } catch (const std::length_error&) {
        return FileErrorFromErrno(ENOMEM);
    } catch (const std::system_error& error) {
        return FileError{error.code().value(), error.what()};
    } catch (const std::exception& error) {
        return FileError{EIO, error.what()};
    } catch (...) {
        return FileErrorFromErrno(EIO);
    }
}

} // namespace

std::optional<ScanFailure> ReportScanner::Scan(const std::string& path, const Consumer& consumer) {
    auto opened = OpenRegularFile(path);
    if (auto* error = std::get_if<FileError>(&opened))
        return std::move(*error);
    const FileDescriptor& file = std::get<RegularFile>(opened).descriptor;
    ReadingShape shape;
    // On one processor a second thread only adds its hand-overs.
    if (ProcessorsForThisProcess() == 1)
        shape.thread = ReadAhead::Thread::Callers;
    return Scan(ReadFromDescriptor(file.get()), consumer, shape);
}

std::optional<ScanFailure> ReportScanner::Scan(const ReadBytes& read, const Consumer& consumer,
                                               const ReadingShape& shape) {
    ReportScanner scanner(consumer);
    // The reading thread also finds the cells of each block, a few blocks ahead, while this thread
    // reads the cells found before: what a cell means depends on the cells before it, where a cell
    // lies does not.
    constexpr std::size_t kBlocksAhead = 4;
    std::array<CellTexts, kBlocksAhead> cells;
    CellFinder finder(&ShortEquivalentOf, shape.longCell);
    ZeroByteCut zeroByteCut;
    std::vector<std::uint64_t> signs((shape.blockSize + 63) / 64);
    // Each block is read straight into the finder's running text, after what the blocks before left.
    const auto findCells = [&](std::size_t slot, char* bytes, std::size_t length) {
        length = zeroByteCut.Keep(bytes, length);
        ScanBuffer::IndexLessThanSigns(bytes, length, signs.data());
        cells[slot].Clear();
        finder.Grow(length, signs.data(), cells[slot]);
        return length;
    };
    const auto room = [&](std::size_t) { return finder.Room(shape.blockSize); };
    ReadAhead reader(read, shape.blockSize, kBlocksAhead, findCells, shape.thread, room);
    for (;;) {
        ReadAhead::Block block;
        try {
            block = reader.Next();
        } catch (...) {
            return FailureOf(std::current_exception());
        }
        if (block.error != 0)
            return FileErrorFromErrno(block.error);
        scanner.ReadCells(cells[block.slot]);
        if (block.last)
            break;
    }
    return std::nullopt;
}

ReportScanner::ReportScanner(Consumer consumer) : m_consumer(std::move(consumer)), m_finder(&ShortEquivalentOf) {}

void ReportScanner::FeedChunk(std::string_view chunk) {
    const void* zero = std::memchr(chunk.data(), 0, chunk.size());
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chunk.data()) : chunk.size();
    std::memcpy(m_finder.Room(length), chunk.data(), length);
    m_cells.Clear();
    m_finder.Grow(length, m_cells);
    ReadCells(m_cells);
}

void ReportScanner::ReadCells(const CellTexts& cells) {
    cells.ForEach([this](const char* text, const char* textEnd) { Classify(text, textEnd); });
}

bool ReportScanner::RememberedCell::Matches(const char* cell, std::size_t cellLength) const {
    return cellLength == length && bytes::EqualUpTo16(cell, text.data(), cellLength);
}

void ReportScanner::RememberedCell::Remember(const char* cell, std::size_t cellLength) {
    if (cellLength > kMaxLength) {
        length = kNothing;
        return;
    }
    // The cell lies in padded room, so a copy of fixed size can be taken: one move, no call.
    std::memcpy(text.data(), cell, kMaxLength);
    length = cellLength;
}

void ReportScanner::Classify(const char* text, const char* textEnd) {
    // Most cells neither begin nor end with white space. For those that do, sixteen bytes at each
    // end tell how much to trim; only a longer run is walked.
    if (text < textEnd && (crt::IsSpace(*text) || crt::IsSpace(textEnd[-1]))) {
        const auto length = static_cast<std::size_t>(textEnd - text);
        const std::size_t groupLength = std::min(length, bytes::kGroup);
        const unsigned leading = ~bytes::SpaceMaskOf(text) & bytes::LowBits(groupLength);
        if (leading == 0 && length <= bytes::kGroup)
            return; // nothing but white space: no kind applies
        const char* const lastGroup = textEnd - groupLength;
        const unsigned trailing = ~bytes::SpaceMaskOf(lastGroup) & bytes::LowBits(groupLength);
        if (leading != 0 && trailing != 0) {
            text += __builtin_ctz(leading);
            textEnd = lastGroup + (32 - __builtin_clz(trailing));
        } else {
            while (text < textEnd && crt::IsSpace(*text))
                ++text;
            while (textEnd > text && crt::IsSpace(textEnd[-1]))
                --textEnd;
        }
    }
    const auto length = static_cast<std::size_t>(textEnd - text);
    if (m_dateCell.Matches(text, length) || m_refusedDateCell.Matches(text, length))
        return;
    const CellMarks marks = MarksOf(text, length);
    const std::string_view cell(text, length);
    switch (KindOf(marks)) {
    case CellKind::Date:
        ReadDate(cell);
        break;
    case CellKind::Time:
        ReadTime(cell);
        break;
    case CellKind::Volume:
        ReadVolume(cell.substr(0, marks.unitAt));
        break;
    case CellKind::None:
        break;
    }
}

void ReportScanner::ReadDate(std::string_view cell) {
    // Other texts with a full stop (an address, a tariff's name) are refused at their first
    // character, and not remembered: the refusal kept is then the one every row repeats (a cost).
    if (!CanBeginNumber(cell.front()))
        return;
    const auto numbers = NumbersOfDateCell(cell);
    if (!numbers) {
        m_refusedDateCell.Remember(cell.data(), cell.size());
        return;
    }
    const auto [day, month, year] = *numbers;
    // Every row repeats its date, often written in more than one way: the key is made only when the
    // day changes.
    if (m_current.dayKey.empty() || day != m_current.day || month != m_current.month || year != m_current.year) {
        m_current.day = day;
        m_current.month = month;
        m_current.year = year;
        m_current.dayKey = DayKeyOf(year, month, day);
    }
    m_dateCell.Remember(cell.data(), cell.size());
}

void ReportScanner::ReadTime(std::string_view cell) {
    // A time wrapped in markup, or any other text, is refused at its first character.
    if (!CanBeginNumber(cell.front()))
        return;
    if (const auto time = TimeOfTimeCell(cell)) {
        m_current.minuteOfDay = time->minuteOfDay;
        m_current.second = time->second;
        m_current.hasTime = true;
    }
}

void ReportScanner::ReadVolume(std::string_view textBeforeUnit) {
    // The text is trimmed, and atoi stops at the first non-digit: the trailing white space that
    // the rules trim away changes nothing here.
    m_current.kilobytes = VolumeOf(textBeforeUnit);
    m_consumer(m_current);
}

} // namespace korvid
