// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartModel.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <optional>
#include <string>

namespace korvid::ui {

// Why a chart image was not written. Nothing is left at the path either way.
struct ChartImageError {
    bool unknownFormat = false; // the name ends in neither .png nor .svg
    std::string reason;         // why the picture could not be made or written
};

// Draws the charts of `model` at `size` offscreen, as the chart window lays them out, and writes
// them to `path` as PNG or SVG by its extension. The file is replaced in one step, so it is never
// left half written. Empty when the file holds the image.
//
// The event loop does not run meanwhile: no click, key or handed-over report is taken in the
// middle of a save.
std::optional<ChartImageError> WriteChartImage(const ChartModel& model, QSize size, const std::string& path);

// Makes the image a PNG is drawn into; a null image when the size is too large for memory.
using ChartImageMaker = std::function<QImage(QSize size)>;
// Test seam: replaces the maker (by default a new image of the size) and returns the one it replaced.
ChartImageMaker ReplaceChartImageMaker(ChartImageMaker maker);

} // namespace korvid::ui
