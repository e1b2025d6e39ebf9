// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PendingAdds.h"

#include "platform/AtomicFile.h"
#include "platform/FileBytes.h"
#include "platform/Folder.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace korvid {

namespace {

// Carries a list of report paths to a text file and back, escaping backslashes and line breaks so
// that each path stays on one line. Load reads the file and hands its bytes to ReportsOfText,
// which decodes line by line and skips what does not decode; Save writes what TextOf encodes. Both
// directions keep the tail of the list when it is too long, so the order of the list decides which
// paths are dropped.
std::optional<std::string> ReportOfLine(std::string_view line) {
    std::string report;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '\\') {
            report += line[at];
            continue;
        }
        // Steps onto the character after the backslash; a line that ends in a lone backslash has
        // none and is dropped whole.
        if (++at == line.size())
            return std::nullopt;
        if (line[at] == 'n')
            report += '\n';
        else if (line[at] == '\\')
            report += '\\';
        else
            return std::nullopt;
    }
    if (report.empty() || report.front() != '/' || report.find('\0') != std::string::npos)
        return std::nullopt;
    return report;
}

} // namespace

std::string PendingAdds::PathBeside(const std::string& settingsPath) {
    const std::string folder = FolderOf(settingsPath);
    return (folder == "/" ? folder : folder + "/") + "Korvid.history.pending";
}

std::vector<std::string> PendingAdds::ReportsOfText(std::string_view text) {
    std::vector<std::string> reports;
    while (!text.empty()) {
        // A last line without a line break gives npos, which the minimum turns into the rest of
        // the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (auto report = ReportOfLine(text.substr(0, end));
            report && std::find(reports.begin(), reports.end(), *report) == reports.end())
            reports.push_back(std::move(*report));
        // Skips the line break too, but stops at the end of the text: remove_prefix past the size
        // is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // Counted after repeated and unreadable lines are gone, so they take no places: 52 distinct
    // paths lose the first two.
    if (reports.size() > kMostReports)
        reports.erase(reports.begin(), reports.end() - kMostReports);
    return reports;
}

std::string PendingAdds::TextOf(const std::vector<std::string>& reports) {
    std::string text;
    // With 53 reports this is 3, so indexes 3 to 52 are written.
    const std::size_t first = reports.size() > kMostReports ? reports.size() - kMostReports : 0;
    for (std::size_t index = first; index < reports.size(); ++index) {
        for (const char c : reports[index]) {
            if (c == '\\')
                text += "\\\\";
            else if (c == '\n')
                text += "\\n";
            else
                text += c;
        }
        text += '\n';
    }
    return text;
}

std::vector<std::string> PendingAdds::Load(const std::string& path) {
    const FileBytes file = ReadFileBytes(path, kLargestFile);
    return file.error ? std::vector<std::string>() : ReportsOfText(file.bytes);
}

std::optional<FileError> PendingAdds::Save(const std::string& path, const std::vector<std::string>& reports,
                                           bool makeMissingFolders) {
    if (reports.empty()) {
        // A file that is already gone is the wanted state, so ENOENT counts as success.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            return FileErrorFromErrno(errno);
        return std::nullopt;
    }
    if (makeMissingFolders) {
        if (auto failure = MakeUserOnlyFolders(FolderOf(path)))
            return failure;
    }
    return ReplaceFileAtomically(path, TextOf(reports));
}

} // namespace korvid
