// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/CellFinder.h"
#include "report/CellReader.h"
#include "report/wide/ScanPath.h"

#include <cstddef>

namespace korvid::wide {

// Takes `length` more bytes of text written into the finder's room, and hands every cell now
// complete to the reader, whose volumes go to `consumer`: the scan's loop, built once for each path.
using FeedText = void (*)(CellFinder& finder, CellReader& reader, std::size_t length,
                          const CellReader::Consumer& consumer);

// The loop built for `path`, which the processor must have.
FeedText FeedTextOn(ScanPath path);

} // namespace korvid::wide
