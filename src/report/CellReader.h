// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/ByteGroups.h"
#include "report/CellNumbers.h"
#include "report/ThirtyTwoBytes.h"
#include "report/VolumeEntry.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace korvid {

// Reads the cells of a report in file order: a date cell or a time cell sets the date or the time
// stated last, and a volume cell is handed over with them. What a cell is comes from the characters
// it holds (see CellKind); where it lies is the finder's business.
class CellReader {
public:
    // Where the volumes go, for callers that choose the receiver at run time.
    using Consumer = std::function<void(const VolumeEntry&)>;

    // Reads the text of one cell, the `length` bytes at `text`, as it stands between its tags; at
    // least 32 bytes after it must be readable. `tests` are the 32-byte tests the caller is built
    // with (see ThirtyTwoBytes.h); each gives the same reading. A volume cell is handed to
    // `take(entry)`, which the compiler builds into the caller's loop.
    template <typename Bytes, typename Take>
    [[gnu::always_inline]] void Read(const char* text, std::size_t length, const Bytes& tests, Take&& take) {
        if (length > kShortCell) [[unlikely]] {
            if (ReadLong(text, length))
                take(std::as_const(m_current));
        } else if (ReadShort(text, length, tests)) {
            take(std::as_const(m_current));
        }
    }

    // The date and time stated last, as an entry would carry them.
    const VolumeEntry& Stated() const { return m_current; }

private:
    // Nearly every cell text is at most this long.
    static constexpr std::size_t kShortCell = 32;

    // A short cell text kept to recognise the same text when it comes again.
    struct RememberedCell {
        static constexpr std::size_t kMaxLength = 16;
        static constexpr std::size_t kNothing = kMaxLength + 1;
        std::array<char, kMaxLength> text{};
        std::size_t length = kNothing;

        bool Matches(const char* cell, std::size_t cellLength) const {
            return cellLength == length && bytes::EqualUpTo16(cell, text.data(), cellLength);
        }
        void Remember(const char* cell, std::size_t cellLength);
    };

    // The two readers of a cell's text tell whether it was a volume; the current entry then holds
    // its kilobytes.
    // Nearly every cell is at most 32 bytes long: its kind, and where its text begins and ends
    // without the white space around it, then come from one set of tests, without a loop.
    template <typename Bytes>
    [[gnu::always_inline]] bool ReadShort(const char* text, std::size_t length, const Bytes& tests) {
        const auto inCell = static_cast<std::uint32_t>((std::uint64_t{1} << length) - 1);
        const std::uint32_t filled = ~tests.SpaceMaskOf(text) & inCell;
        if (filled == 0)
            return false; // nothing but white space: no kind applies
        const auto first = static_cast<std::size_t>(std::countr_zero(filled));
        const auto end = static_cast<std::size_t>(32 - std::countl_zero(filled));
        using bytes::Compared;
        if ((tests.template MaskOf<Compared::FullStop>(text) & inCell) != 0) {
            ReadDate(text + first, end - first);
            return false;
        }
        if ((tests.template MaskOf<Compared::Colon>(text) & inCell) != 0 &&
            (tests.template MaskOf<Compared::Plus>(text) & inCell) == 0) {
            ReadTime(text + first, end - first);
            return false;
        }
        // Bit i: a K at i and a B right after it, both in the cell.
        const std::uint32_t units = tests.template MaskOf<Compared::LetterK>(text) &
                                    (tests.template MaskOf<Compared::LetterB>(text) >> 1) & (inCell >> 1);
        if (units == 0)
            return false;
        ReadVolume(text + first, static_cast<std::size_t>(std::countr_zero(units)) - first);
        return true;
    }

    // A text longer than two groups: trimmed first, and its kind found over its whole length.
    bool ReadLong(const char* text, std::size_t length);

    // The readers of a trimmed text of each kind.
    void ReadDate(const char* text, std::size_t length) {
        // Other texts with a full stop (an address, a tariff's name, a date wrapped in markup) are
        // refused at their first character.
        if (!CanBeginNumber(text[0]))
            return;
        // Reports repeat each date on every row, and a cost such as 0.00 on most: a text with a full
        // stop that was read before reads the same way again, and changes nothing this time.
        if (m_dateCell.Matches(text, length) || m_refusedDateCell.Matches(text, length))
            return;
        CellDate date;
        switch (wide::DateAt(text, length, date)) {
        case wide::Reading::Read:
            SetDate(date, text, length);
            break;
        case wide::Reading::Refused:
            m_refusedDateCell.Remember(text, length);
            break;
        case wide::Reading::Other:
            ReadUnusualDate(text, length);
            break;
        }
    }
    void ReadTime(const char* text, std::size_t length) {
        // A time wrapped in markup, or any other text, is refused at its first character.
        if (!CanBeginNumber(text[0]))
            return;
        CellTime time;
        switch (wide::TimeAt(text, length, time)) {
        case wide::Reading::Read:
            SetTime(time);
            break;
        case wide::Reading::Refused:
            break;
        case wide::Reading::Other:
            ReadUnusualTime(text, length);
            break;
        }
    }
    void ReadVolume(const char* text, std::size_t unitAt) {
        // The text is trimmed, and atoi stops at the first non-digit: the trailing white space that
        // the rules trim away changes nothing here. A text that begins with no digit and no sign
        // (markup, a heading that names the unit) reads as 0.
        if (const auto kilobytes = wide::VolumeAt(text, unitAt))
            m_current.kilobytes = *kilobytes;
        else
            m_current.kilobytes = CanBeginNumber(text[0]) ? VolumeOf(std::string_view(text, unitAt)) : 0;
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

} // namespace korvid
