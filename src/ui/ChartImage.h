#pragma once

#include "ChartModel.h"

#include <QSize>

#include <optional>
#include <string>

namespace korvid::ui {

// Why a chart image was not written. Nothing is left at the path either way.
struct ChartImageError {
    bool unknownFormat = false; // the name ends in neither .png nor .svg
    std::string reason;         // the system's reason for a failed write
};

// Draws the charts of `model` at `size` offscreen, as the chart window lays them out, and writes
// them to `path` as PNG or SVG by its extension. The file is replaced in one step, so it is never
// left half written. Empty when the file holds the image.
std::optional<ChartImageError> WriteChartImage(const ChartModel& model, QSize size, const std::string& path);

} // namespace korvid::ui
