// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report reading rules written out step by step, the slow and obvious way, to check the scanner
// against: nothing here is fast, it is meant to be plainly right.
//
// Reading: the file is read in chunks of 5000 bytes; a chunk's text ends at its first zero byte, is
// upper-cased (ASCII a to z only) and appended to the running buffer, and the cell loop runs until
// it waits. A chunk shorter than 5000 bytes ends the scan, and what the buffer still holds then is
// dropped.
//
// The cell loop removes what it has read from the buffer's front, and every search starts again at
// the front. It waits (returns, to have the next chunk appended) in three places: when the buffer
// holds no "<TD"; when it holds too few bytes after the "<TD" to tell the tag; when the cell has no
// "</TD>" yet.

#include "crt/CrtScan.h"
#include "report/VolumeEntry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvid::test {

class PlainReportRules {
public:
    // The entries of a report file whose bytes are `file`.
    static std::vector<VolumeEntry> EntriesOfFile(std::string_view file) {
        PlainReportRules rules;
        std::size_t offset = 0;
        for (;;) {
            // Read the next chunk of up to 5000 bytes.
            const std::string_view chunk = file.substr(offset, kChunkSize);
            offset += chunk.size();
            // Its text ends at its first zero byte; the bytes after it are ignored.
            const std::string_view text = chunk.substr(0, chunk.find('\0'));
            // Upper-case a to z, append, and run the cell loop until it waits.
            for (const char c : text)
                rules.m_buffer += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            rules.RunCellLoop();
            // A read that delivers fewer than 5000 bytes ends the scan; the buffer is dropped.
            if (chunk.size() < kChunkSize)
                return rules.m_entries;
        }
    }

private:
    static constexpr std::size_t kChunkSize = 5000;

    void RunCellLoop() {
        static const std::string kRightAlignedTag = "<TD ALIGN=\"RIGHT\">";
        for (;;) {
            // 1. The first "<TD": wait if there is none.
            const std::size_t p = m_buffer.find("<TD");
            if (p == std::string::npos)
                return;
            // 2. Wait for the byte that may close a plain tag.
            if (m_buffer.size() < p + 4)
                return;
            // 3. "<TD>", or else wait for 18 bytes: the right-aligned tag, or some other tag whose
            //    "<TD" is removed.
            std::size_t tagLength = 4;
            if (m_buffer[p + 3] != '>') {
                if (m_buffer.size() < p + 18)
                    return;
                if (m_buffer.compare(p, 18, kRightAlignedTag) != 0) {
                    m_buffer.erase(0, p + 3);
                    continue;
                }
                tagLength = 18;
            }
            // 4. Wait for the cell's end.
            const std::size_t cellEnd = m_buffer.find("</TD>", p);
            if (cellEnd == std::string::npos)
                return;
            // 5. A "<TABLE" before the end: only the opening tag is removed, and the inner cells
            //    are found as any others.
            const std::size_t nestedTable = m_buffer.find("<TABLE", p);
            if (nestedTable != std::string::npos && nestedTable < cellEnd) {
                m_buffer.erase(0, p + tagLength);
                continue;
            }
            // 6. Remove the tag; the cell text runs to the first "</TD>", which goes with it.
            m_buffer.erase(0, p + tagLength);
            const std::size_t textLength = m_buffer.find("</TD>");
            const std::string cell = m_buffer.substr(0, textLength);
            m_buffer.erase(0, textLength + 5);
            // 7. Trim, 8. classify.
            Classify(crt::TrimSpace(cell));
        }
    }

    // The first kind whose test holds decides.
    void Classify(std::string_view cell) {
        static constexpr crt::UnsignedFormat kDate("%02u.%02u.%04u");
        static constexpr crt::UnsignedFormat kTime("%u:%02u:%02u");
        std::array<std::uint32_t, 3> n{};
        const auto holds = [&](std::string_view what) { return cell.find(what) != std::string_view::npos; };
        if (holds(".")) {
            // A date cell: the date changes only when all three numbers are read.
            if (crt::ScanUnsigned(cell, kDate, n) == 3) {
                m_current.hasDate = true;
                m_current.day = n[0];
                m_current.month = n[1];
                m_current.year = n[2];
            }
        } else if (holds(":") && !holds("+")) {
            // A time cell: the same for the time; the seconds are kept beside the minute of day.
            if (crt::ScanUnsigned(cell, kTime, n) == 3) {
                m_current.minuteOfDay = n[0] * 60 + n[1];
                m_current.second = n[2];
                m_current.hasTime = true;
            }
        } else if (holds("KB")) {
            // A volume cell: the text before "KB", trimmed again, read by atoi's rules.
            m_current.kilobytes = crt::LeadingInteger(crt::TrimSpace(cell.substr(0, cell.find("KB"))));
            m_entries.push_back(m_current);
        }
    }

    std::string m_buffer;
    VolumeEntry m_current;
    std::vector<VolumeEntry> m_entries;
};

} // namespace korvid::test
