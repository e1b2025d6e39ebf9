#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

enum class ImageFileFormat { Png, Svg };

// The format a chart image is written in, chosen by the extension of the file's name in any letter
// case (".png" or ".svg"); none for any other name, which is refused rather than guessed.
std::optional<ImageFileFormat> ImageFileFormatOfPath(std::string_view path);

// The name a saved picture of a report's charts is offered under: the report's, with ".png" in
// place of its extension; "korvid.png" before any report.
std::string SuggestedImagePath(std::string_view reportPath);

} // namespace korvid
