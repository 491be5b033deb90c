#pragma once

#include <array>
#include <string>

#include "core/model/struct_item.h"

namespace veltro {

inline constexpr std::size_t kTableColumns = 4, kTableRows = 13;
using TableRow = std::array<std::string, kTableColumns>;

// The measurement table of a recording: a heading row, then one row for each of the times 15 s, 30 s and
// 1 to 10 minutes, with the point taken at that time (or the nearest within 5 s) read out.
std::array<TableRow, kTableRows> MeasurementTable(const TGraphData& data);

}  // namespace veltro
