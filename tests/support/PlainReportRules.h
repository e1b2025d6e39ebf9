// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report scanning rules written out the slow, obvious way, to check the scanner against: the
// file is cut into 5000-byte chunks, each ends at its first zero byte and is upper-cased, the
// running buffer is cut from its front after every cell, and every search starts again at its
// front. Nothing here is fast; it is meant to be plainly right.

#include "crt/CrtScan.h"
#include "report/VolumeEntry.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace korvid::test {

class PlainReportRules {
public:
    static std::vector<VolumeEntry> EntriesOfFile(std::string_view file) {
        PlainReportRules rules;
        for (std::size_t offset = 0; offset < file.size(); offset += kChunkSize) {
            std::string_view chunk = file.substr(offset, kChunkSize);
            chunk = chunk.substr(0, chunk.find('\0'));
            rules.Append(chunk);
        }
        return rules.m_entries;
    }

private:
    static constexpr std::size_t kChunkSize = 5000;

    void Append(std::string_view chunk) {
        for (char c : chunk)
            m_buffer += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        RunCellLoop();
    }

    void RunCellLoop() {
        static const std::string kRightAlignedTag = "<TD ALIGN=\"RIGHT\">";
        for (;;) {
            const std::size_t p = m_buffer.find("<TD");
            if (p == std::string::npos || m_buffer.size() < p + 4)
                return;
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
            const std::size_t cellEnd = m_buffer.find("</TD>", p);
            if (cellEnd == std::string::npos)
                return;
            const std::size_t nestedTable = m_buffer.find("<TABLE", p);
            if (nestedTable != std::string::npos && nestedTable < cellEnd) {
                m_buffer.erase(0, p + tagLength);
                continue;
            }
            m_buffer.erase(0, p + tagLength);
            const std::size_t textLength = m_buffer.find("</TD>");
            const std::string cell = m_buffer.substr(0, textLength);
            m_buffer.erase(0, textLength + 5);
            Classify(crt::TrimSpace(cell));
        }
    }

    void Classify(std::string_view cell) {
        static constexpr crt::UnsignedFormat kDate("%02u.%02u.%04u");
        static constexpr crt::UnsignedFormat kTime("%u:%02u:%02u");
        std::array<std::uint32_t, 3> n{};
        const auto holds = [&](std::string_view what) { return cell.find(what) != std::string_view::npos; };
        if (holds(".")) {
            if (crt::ScanUnsigned(cell, kDate, n) == 3) {
                m_current.day = n[0];
                m_current.month = n[1];
                m_current.year = n[2];
                m_current.hasDate = true;
            }
        } else if (holds(":") && !holds("+")) {
            if (crt::ScanUnsigned(cell, kTime, n) == 3) {
                m_current.minuteOfDay = n[0] * 60 + n[1];
                m_current.second = n[2];
                m_current.hasTime = true;
            }
        } else if (holds("KB")) {
            m_current.kilobytes = crt::LeadingInteger(crt::TrimSpace(cell.substr(0, cell.find("KB"))));
            m_entries.push_back(m_current);
        }
    }

    std::string m_buffer;
    VolumeEntry m_current;
    std::vector<VolumeEntry> m_entries;
};

} // namespace korvid::test
