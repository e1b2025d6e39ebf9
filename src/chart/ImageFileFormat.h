// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

enum class ImageFileFormat { Png, Svg };

// The format a chart image is written in, chosen by the extension of the file's name in any letter
// case (".png" or ".svg"); none for any other name, which is refused rather than guessed.
std::optional<ImageFileFormat> ImageFileFormatOfPath(std::string_view path);

// The extension of a format, without its dot: "png" or "svg".
const char* ExtensionOf(ImageFileFormat format);

// The name a picture is written under when the user typed `path` with the type `chosen` selected:
// the name as typed, with the chosen type's extension added when the file's own name has none, so
// that "chart5" under SVG becomes "chart5.svg". An extension typed by the user stands, and then
// decides the format.
std::string ImagePathForChosenType(std::string_view path, ImageFileFormat chosen);

// The name a saved picture of a report's charts is offered under: the report's, with ".png" in
// place of its extension; "korvid.png" before any report.
std::string SuggestedImagePath(std::string_view reportPath);

} // namespace korvid
