#pragma once

#include <cstdint>
#include <ostream>

namespace korvid::bench {

// Writes a call-detail report of the sample's shape, about `targetBytes` long: a page header with
// a layout table, then one table row per session (date, time, service, APN, volume, cost), day
// after day from 1 January 2012, with a few voice and SMS rows that carry no volume.
void WriteReport(std::ostream& out, std::uint64_t targetBytes, std::uint32_t seed = 1);

} // namespace korvid::bench
