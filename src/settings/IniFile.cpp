// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include "crt/TextTrim.h"

namespace korvid {

namespace {

// Keeps the text as lines with their own line ends, so that joining them gives back every byte,
// and lays name lookups over them. The constructor splits the text, Classify records what a line
// is and where its name and value lie, and Index maps folded names to line numbers. Reads and
// edits go through those maps. An edit that inserts or erases a line must therefore run Index
// again, while a value replaced in place keeps the line numbers and needs only Classify.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    return crt::Trim(text, IsBlank);
}

// Only A to Z change, so bytes outside ASCII must match exactly.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// Even without lines, Index creates the section "", which lookups and Write expect to find.
IniFile::IniFile() {
    Index();
}

IniFile::IniFile(std::string_view text) {
    std::size_t pos = 0;
    // A line break at the very end adds no empty line: "a\n" is one line, and Text gives "a\n"
    // back.
    while (pos < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", pos);
        Line line;
        if (stop == std::string_view::npos) {
            line.text.assign(text.substr(pos));
            pos = text.size();
        } else {
            line.text.assign(text.substr(pos, stop - pos));
            // CR LF has to be taken as one end, or each such pair would add a blank line. The size
            // test covers a CR that is the last byte.
            if (text[stop] == '\n') {
                line.end = LineEnd::Lf;
                pos = stop + 1;
            } else if (stop + 1 < text.size() && text[stop + 1] == '\n') {
                line.end = LineEnd::CrLf;
                pos = stop + 2;
            } else {
                line.end = LineEnd::Cr;
                pos = stop + 1;
            }
        }
        Classify(line);
        m_lines.push_back(std::move(line));
    }
    // Lines added later follow the first line end of the text.
    for (const Line& line : m_lines) {
        if (line.end != LineEnd::None) {
            m_lineEnd = line.end;
            break;
        }
    }
    Index();
}

std::string IniFile::Text() const {
    std::size_t size = 0;
    // Two is the longest line end, so the reserved size is always enough.
    for (const Line& line : m_lines)
        size += line.text.size() + 2;
    std::string text;
    text.reserve(size);
    for (const Line& line : m_lines) {
        text += line.text;
        switch (line.end) {
        case LineEnd::CrLf:
            text += "\r\n";
            break;
        case LineEnd::Lf:
            text += '\n';
            break;
        case LineEnd::Cr:
            text += '\r';
            break;
        case LineEnd::None:
            break;
        }
    }
    return text;
}

void IniFile::Classify(Line& line) {
    const std::string_view text = line.text;
    const std::string_view trimmed = Trim(text);
    // Positions are kept rather than views because a Line is moved into the vector afterwards, and
    // a short string's characters move with it.
    const auto begin = static_cast<std::size_t>(trimmed.data() - text.data());
    const std::size_t end = begin + trimmed.size();
    line.nameBegin = line.nameEnd = line.valueBegin = line.valueEnd = 0;
    if (begin == end) {
        line.kind = LineKind::Blank;
        return;
    }
    const std::string_view body = text.substr(0, end);
    if (body[begin] == '[') {
        // A section name may itself hold "]": it ends at the last one of the line.
        const std::size_t close = body.rfind(']');
        if (close != std::string_view::npos && close > begin) {
            // With the last "]" as the end, "[a]b]" is named "a]b", and "[a] ; [b]" is named "a] ;
            // [b".
            const std::string_view name = Trim(body.substr(begin + 1, close - begin - 1));
            line.kind = LineKind::Section;
            line.nameBegin = static_cast<std::size_t>(name.data() - line.text.data());
            line.nameEnd = line.nameBegin + name.size();
            return;
        }
    }
    // A line with "[" but no "]" arrives here too, so "[a=b" is a key named "[a". Comment signs
    // get no special treatment: "; x=1" is a key named "; x".
    const std::size_t equals = body.find('=', begin);
    if (equals == std::string_view::npos) {
        line.kind = LineKind::Other;
        return;
    }
    line.kind = LineKind::Key;
    // For "k = 5 " the name is 0 to 1, "=" is at 2, and the value is 4 to 5, each end being one
    // past the last character.
    line.nameBegin = begin;
    line.nameEnd = equals;
    while (line.nameEnd > begin && IsBlank(body[line.nameEnd - 1]))
        --line.nameEnd;
    line.valueBegin = equals + 1;
    while (line.valueBegin < end && IsBlank(body[line.valueBegin]))
        ++line.valueBegin;
    line.valueEnd = end;
    if (line.valueBegin == end)
        line.valueBegin = line.valueEnd = equals + 1;
}

void IniFile::Index() {
    m_sections.clear();
    m_sectionByName.clear();
    m_sections.push_back(Section{});
    // This entry is made first, so a later "[]" header cannot take over the name "".
    m_sectionByName.emplace(std::string(), 0);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            // A section ends at the next header's line, which belongs to neither section's range.
            m_sections.back().endLine = i;
            Section section;
            section.firstLine = i + 1;
            m_sections.push_back(std::move(section));
            const std::string_view name(line.text.data() + line.nameBegin, line.nameEnd - line.nameBegin);
            // emplace leaves an existing name alone. A repeated section still gets its own entry
            // in m_sections, so its keys do not mix with those of the first.
            m_sectionByName.emplace(Folded(name), m_sections.size() - 1);
        } else if (line.kind == LineKind::Key) {
            const std::string_view name(line.text.data() + line.nameBegin, line.nameEnd - line.nameBegin);
            m_sections.back().keys.emplace(Folded(name), i);
        }
    }
    m_sections.back().endLine = m_lines.size();
}

// The pointer leads into m_sections and is good only until the next Index.
const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const auto found = m_sectionByName.find(Folded(Trim(name)));
    return found == m_sectionByName.end() ? nullptr : &m_sections[found->second];
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found)
        return std::nullopt;
    const auto keyLine = found->keys.find(Folded(Trim(key)));
    if (keyLine == found->keys.end())
        return std::nullopt;
    const Line& line = m_lines[keyLine->second];
    std::string_view value(line.text.data() + line.valueBegin, line.valueEnd - line.valueBegin);
    // The length test keeps a lone quote from serving as both ends. Only one pair goes: ""a""
    // reads as "a" with its quotes.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // The cut comes after the quotes are removed, so they do not count towards the limit.
    value = value.substr(0, kMaxValueLength);
    if (value.empty())
        return std::nullopt;
    return std::string(value);
}

IniFile::Edit IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    value = Trim(value);
    // Everything is checked before the first change, so a refused edit leaves the text as it was.
    // A "]" in a section name is fine, since Classify looks for the last one.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.empty() ||
        key.find('=') != std::string_view::npos || key.front() == '[')
        return Edit::Refused;

    std::string keyLine = std::string(key) + "=" + std::string(value);
    const Section* found = FindSection(section);
    if (!found) {
        // Without this, the new header would join the last line when Text puts the lines together.
        if (!m_lines.empty() && m_lines.back().end == LineEnd::None)
            m_lines.back().end = m_lineEnd;
        // Built by appending: GCC 12 warns falsely (-Wrestrict) on "[" + std::string(...) + "]".
        std::string headerText = "[";
        headerText.append(section).append("]");
        Line header{std::move(headerText), m_lineEnd};
        Line entry{std::move(keyLine), m_lineEnd};
        Classify(header);
        Classify(entry);
        m_lines.push_back(std::move(header));
        m_lines.push_back(std::move(entry));
        Index();
        return Edit::Changed;
    }

    if (const auto existing = found->keys.find(Folded(key)); existing != found->keys.end()) {
        Line& line = m_lines[existing->second];
        // The comparison is with the raw value, quotes included: writing x over "x" is a change
        // and drops the quotes.
        const std::string_view old(line.text.data() + line.valueBegin, line.valueEnd - line.valueBegin);
        if (old == value)
            return Edit::Unchanged;
        line.text.replace(line.valueBegin, line.valueEnd - line.valueBegin, value);
        // The positions have to follow the new length. The line's number and name are the same, so
        // the maps still hold.
        Classify(line);
        return Edit::Changed;
    }

    std::size_t at = found->endLine;
    while (at > found->firstLine && m_lines[at - 1].kind == LineKind::Blank)
        --at;
    // Position 0 occurs when the section "" has no lines to follow, and then no line stands before
    // the new one.
    if (at > 0 && m_lines[at - 1].end == LineEnd::None)
        m_lines[at - 1].end = m_lineEnd;
    Line entry{std::move(keyLine), m_lineEnd};
    Classify(entry);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    Index();
    return Edit::Changed;
}

IniFile::Edit IniFile::Remove(std::string_view section, std::string_view key) {
    const Section* found = FindSection(section);
    if (!found)
        return Edit::Unchanged;
    const auto existing = found->keys.find(Folded(Trim(key)));
    if (existing == found->keys.end())
        return Edit::Unchanged;
    // The line end goes with the line. If the section holds the key again further down, Index now
    // makes that line the visible one.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(existing->second));
    Index();
    return Edit::Changed;
}

} // namespace korvid
