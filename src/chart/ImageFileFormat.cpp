// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ImageFileFormat.h"

#include "chart/SavePath.h"

#include <algorithm>

namespace korvid {

namespace {

// Ties the format of a chart image to the extension of its path, in both directions:
// ImageFileFormatOfPath reads the format from a path, and the two functions that make paths get
// their extension from ExtensionOf and leave the editing to the functions of SavePath. The
// comparison of endings folds only the letters A to Z of the text, so the suffix has to be given
// in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view lowerSuffix) {
    if (text.size() < lowerSuffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - lowerSuffix.size());
    return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
    });
}

} // namespace

std::optional<ImageFileFormat> ImageFileFormatOfPath(std::string_view path) {
    // The extension belongs to the file's own name: "dir.png/" or a bare ".png" name no image.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Both suffixes have four characters, so a name needs a fifth: "a.png" passes, ".png" does
    // not.
    if (name.size() <= 4)
        return std::nullopt;
    if (EndsWithIgnoringCase(name, ".png"))
        return ImageFileFormat::Png;
    if (EndsWithIgnoringCase(name, ".svg"))
        return ImageFileFormat::Svg;
    return std::nullopt;
}

const char* ExtensionOf(ImageFileFormat format) {
    return format == ImageFileFormat::Svg ? "svg" : "png";
}

std::string ImagePathForChosenType(std::string_view path, ImageFileFormat chosen) {
    return PathWithExtension(path, ExtensionOf(chosen));
}

std::string SuggestedImagePath(std::string_view reportPath) {
    return SuggestedSavePath(reportPath, ExtensionOf(ImageFileFormat::Png));
}

} // namespace korvid
