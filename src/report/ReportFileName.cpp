// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportFileName.h"

namespace korvid {

namespace {

// How many leading bytes of `path` make its folder part.
std::size_t FolderPartLength(std::string_view path) {
    const auto separator = path.rfind('/');
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::string FileNamePart(std::string_view path) {
    return std::string(path.substr(FolderPartLength(path)));
}

std::optional<std::string> RenamedReportPath(std::string_view path, std::string_view daySpan) {
    if (daySpan.empty())
        return std::nullopt;
    // The old name goes together with its extension: march.htm ends in ".html" afterwards.
    std::string renamed(path.substr(0, FolderPartLength(path)));
    renamed += daySpan;
    renamed += ".html";
    return renamed;
}

} // namespace korvid
