// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>

namespace korvid::bench {

enum class ReportShape {
    // One tidy row shape throughout, as the sample writes it.
    Tidy,
    // What browsers and operators make of such a page: tags in every letter case with attributes
    // quoted, single-quoted or bare; cells left open; markup and line breaks inside cells; times
    // with a zone, units in small letters, negative, zero and out-of-range values, near misses in
    // other columns; and several years of days, with some sessions listed under an earlier day.
    Mixed,
};

// Writes a call-detail report about `targetBytes` long: a page header with a layout table, then one
// table row per session (date, time, service, APN, volume, cost), day after day, with a few voice
// and SMS rows that carry no volume.
void WriteReport(std::ostream& out, std::uint64_t targetBytes, std::uint32_t seed = 1,
                 ReportShape shape = ReportShape::Tidy);

} // namespace korvid::bench
