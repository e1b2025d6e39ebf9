// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "crt/CrtScan.h"
#include "report/CellKind.h"
#include "report/CellNumbers.h"
#include "report/VolumeEntry.h"
#include "report/wide/ByteTests.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace korvid {

// Reads the cells of a report in file order: a date cell or a time cell sets the date or the time
// stated last, and a volume cell is handed over with them. What a cell is comes from the characters
// it holds (see CellKind); where it lies is the finder's business.
class CellReader {
public:
    // Where the volumes go.
    using Consumer = std::function<void(const VolumeEntry&)>;

    // Reads the text of one cell, the `length` bytes at `text`, as it stands between its tags; at
    // least 32 bytes after it must be readable. `tests` are the byte tests of the scan's path (see
    // wide/ByteTests.h); each gives the same reading. A volume cell is handed to `take(entry)`.
    template <typename Bytes, typename Take>
    [[gnu::always_inline]] void Read(const char* text, std::size_t length, const Bytes& tests, Take&& take) {
        if (length > kShortCell) [[unlikely]] {
            if (ReadLong(text, length, tests))
                take(std::as_const(m_current));
        } else if (ReadShort(text, length, tests)) {
            take(std::as_const(m_current));
        }
    }

private:
    // Nearly every cell text is at most this long.
    static constexpr std::size_t kShortCell = 32;

    // A short cell text kept to recognise the same text when it comes again.
    class RememberedCell {
    public:
        static constexpr std::size_t kMaxLength = 16;
        static constexpr std::size_t kNothing = SIZE_MAX; // the length of no cell

        // The cell lies in padded room, so its first 16 bytes can be loaded whatever its length.
        bool Matches(const char* cell, std::size_t cellLength) const {
            std::uint64_t words[2];
            std::memcpy(words, cell, sizeof words);
            return cellLength == m_length && ((words[0] & m_mask[0]) ^ m_text[0]) == 0 &&
                   ((words[1] & m_mask[1]) ^ m_text[1]) == 0;
        }
        void Remember(const char* cell, std::size_t cellLength);

    private:
        std::uint64_t m_text[2] = {};
        std::uint64_t m_mask[2] = {};
        std::size_t m_length = kNothing;
    };

    // The two readers of a cell's text tell whether it was a volume; the current entry then holds
    // its kilobytes.
    // Nearly every cell is at most 32 bytes long: its kind, and where its text begins and ends
    // without the white space around it, then come from one set of tests, without a loop. Reading
    // every cell as a long one instead takes 50 % (mixed) and 86 % (tidy) more CPU time.
    template <typename Bytes>
    [[gnu::always_inline]] bool ReadShort(const char* text, std::size_t length, const Bytes& tests) {
        const auto inCell = static_cast<std::uint32_t>((std::uint64_t{1} << length) - 1);
        const std::uint32_t filled = ~tests.SpaceMaskOf(text) & inCell;
        if (filled == 0)
            return false; // nothing but white space: no kind applies
        const auto first = static_cast<std::size_t>(std::countr_zero(filled));
        const auto end = static_cast<std::size_t>(32 - std::countl_zero(filled));
        using wide::Compared;
        if ((tests.template MaskOf<Compared::FullStop>(text) & inCell) != 0) {
            ReadDate(text + first, end - first, tests);
            return false;
        }
        if ((tests.template MaskOf<Compared::Colon>(text) & inCell) != 0 &&
            (tests.template MaskOf<Compared::Plus>(text) & inCell) == 0) {
            ReadTime(text + first, end - first, tests);
            return false;
        }
        // Bit i: a K at i and a B right after it, both in the cell.
        const std::uint32_t units = tests.template MaskOf<Compared::LetterK>(text) &
                                    (tests.template MaskOf<Compared::LetterB>(text) >> 1) & (inCell >> 1);
        if (units == 0)
            return false;
        ReadVolume(text + first, static_cast<std::size_t>(std::countr_zero(units)) - first, tests);
        return true;
    }

    // A longer text: trimmed first, and its kind found over its whole length, byte by byte (such
    // cells are few).
    template <typename Bytes> bool ReadLong(const char* text, std::size_t length, const Bytes& tests);

    // The readers of a trimmed text of each kind.
    template <typename Bytes> void ReadDate(const char* text, std::size_t length, const Bytes& tests) {
        // Other texts with a full stop (an address, a tariff's name, a date wrapped in markup) are
        // refused at their first character.
        if (!CanBeginNumber(text[0]))
            return;
        // Reports repeat each date on every row, and a cost such as 0.00 on most: a text with a full
        // stop that was read before reads the same way again, and changes nothing this time. Without
        // this the scan takes 4 % (mixed) and 28 % (tidy) more CPU time.
        if (m_dateCell.Matches(text, length) || m_refusedDateCell.Matches(text, length))
            return;
        CellDate date;
        switch (digits::DateAt(text, length, date, tests)) {
        case digits::Reading::Read:
            SetDate(date, text, length);
            break;
        case digits::Reading::Refused:
            m_refusedDateCell.Remember(text, length);
            break;
        case digits::Reading::Other:
            ReadUnusualDate(text, length);
            break;
        }
    }
    template <typename Bytes> void ReadTime(const char* text, std::size_t length, const Bytes& tests) {
        // A time wrapped in markup, or any other text, is refused at its first character.
        if (!CanBeginNumber(text[0]))
            return;
        CellTime time;
        switch (digits::TimeAt(text, length, time, tests)) {
        case digits::Reading::Read:
            SetTime(time);
            break;
        case digits::Reading::Refused:
            break;
        case digits::Reading::Other:
            ReadUnusualTime(text, length);
            break;
        }
    }
    template <typename Bytes> void ReadVolume(const char* text, std::size_t unitAt, const Bytes& tests) {
        // The text is trimmed, and atoi stops at the first non-digit: the trailing white space that
        // the rules trim away changes nothing here. A text that begins with no digit and no sign
        // (markup, a heading that names the unit) reads as 0.
        if (const auto kilobytes = digits::VolumeAt(text, unitAt, tests))
            m_current.kilobytes = *kilobytes;
        else
            m_current.kilobytes = CanBeginNumber(text[0]) ? crt::LeadingInteger(std::string_view(text, unitAt)) : 0;
    }

    void ReadUnusualDate(const char* text, std::size_t length);
    void ReadUnusualTime(const char* text, std::size_t length);
    void SetDate(const CellDate& date, const char* text, std::size_t length);
    void SetTime(const CellTime& time) {
        m_current.minuteOfDay = time.minuteOfDay;
        m_current.second = time.second;
        m_current.hasTime = true;
    }

    // The date and time stated last.
    VolumeEntry m_current;
    RememberedCell m_dateCell;        // the text that set the current date
    RememberedCell m_refusedDateCell; // the last text with a full stop that did not read as a date
};

template <typename Bytes> bool CellReader::ReadLong(const char* text, std::size_t length, const Bytes& tests) {
    const char* textEnd = text + length;
    while (text < textEnd && wide::IsSpace(*text))
        ++text;
    while (textEnd > text && wide::IsSpace(textEnd[-1]))
        --textEnd;
    length = static_cast<std::size_t>(textEnd - text);
    if (length == 0)
        return false; // nothing but white space: no kind applies
    if (length <= kShortCell)
        return ReadShort(text, length, tests);
    const CellMarks marks = MarksOf(std::string_view(text, length));
    switch (KindOf(marks)) {
    case CellKind::Date:
        ReadDate(text, length, tests);
        return false;
    case CellKind::Time:
        ReadTime(text, length, tests);
        return false;
    case CellKind::Volume:
        ReadVolume(text, marks.unitAt, tests);
        return true;
    case CellKind::None:
        return false;
    }
    return false;
}

} // namespace korvid
