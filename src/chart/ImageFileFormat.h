#pragma once

#include <optional>
#include <string_view>

namespace korvid {

enum class ImageFileFormat { Png, Svg };

// The format a chart image is written in, chosen by the extension of the file's name in any letter
// case (".png" or ".svg"); none for any other name, which is refused rather than guessed.
std::optional<ImageFileFormat> ImageFileFormatOfPath(std::string_view path);

} // namespace korvid
