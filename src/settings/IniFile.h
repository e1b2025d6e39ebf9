// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvid {

// The text of an INI file, read and edited as the Windows private-profile functions do, since users
// bring files the Windows program wrote:
// - a line "[name]" opens a section; a line "key=value" holds a key of the current section; lines
//   before the first section belong to the section named "";
// - section and key names match without regard to ASCII case, and spaces and tabs around names and
//   values do not count; of two sections or keys of the same name, only the first is seen;
// - a value in one pair of double or single quotes reads without them, and an empty value reads
//   as absent;
// - an edit touches only the line it concerns: every other byte (comments, blank lines, spacing,
//   unknown sections and keys, their order, the line ends) stays as it was.
// Any bytes at all are accepted as text: a line ends at CR LF, LF or CR, and a 0 byte is an
// ordinary character.
class IniFile {
public:
    // At most this many characters of a value are read, as by a read into the Windows program's
    // buffer of 260 bytes with a size limit of 259.
    static constexpr std::size_t kMaxValueLength = 258;

    enum class Edit {
        Unchanged, // the text already said so, or there was nothing to remove
        Changed,
        Refused, // a name or value that the line form cannot hold (line breaks, an empty key name,
                 // a key name with "=" or beginning with "[")
    };

    IniFile();
    explicit IniFile(std::string_view text);

    std::string Text() const;

    // The value of `key` in `section`, or nothing when the section, the key or the value is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Sets `key` in `section` to `value` (names and value without surrounding white space). An
    // existing key gets the new value in place, keeping its own spelling; a new key goes after the
    // last line of its section that is not blank; a new section goes at the end of the text. Lines
    // added take the line end of the text (CR LF when it has none).
    Edit Write(std::string_view section, std::string_view key, std::string_view value);

    // Removes the line of `key` in `section`; the section's header stays.
    Edit Remove(std::string_view section, std::string_view key);

private:
    enum class LineEnd : std::uint8_t { None, CrLf, Lf, Cr };
    enum class LineKind : std::uint8_t { Blank, Other, Section, Key };

    struct Line {
        std::string text; // without its line end
        LineEnd end = LineEnd::None;
        LineKind kind = LineKind::Other;
        // Positions in text: the name (section or key) and the value, each without white space.
        std::size_t nameBegin = 0;
        std::size_t nameEnd = 0;
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
    };

    struct Section {
        std::size_t firstLine = 0; // the line after its header; 0 for the lines before any header
        std::size_t endLine = 0;   // one past its last line
        std::unordered_map<std::string, std::size_t> keys; // folded name -> line of the first key
    };

    static void Classify(Line& line);
    void Index();
    const Section* FindSection(std::string_view name) const;

    std::vector<Line> m_lines;
    std::vector<Section> m_sections; // in the order of the text; [0] holds the lines before any header
    std::unordered_map<std::string, std::size_t> m_sectionByName; // folded name -> first section
    LineEnd m_lineEnd = LineEnd::CrLf;
};

} // namespace korvid
