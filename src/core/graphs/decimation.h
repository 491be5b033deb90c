#pragma once

#include <span>
#include <vector>

#include "core/graphs/chart_model.h"

namespace veltro {

// The points a series needs to look the same drawn `columns` pixel columns wide over [xMin, xMax]: per
// column the first, the lowest, the highest and the last point, and the nearest point outside each end so
// the line reaches the edges. A kept point is red when any segment it stands for was red. A series not
// ordered in x, or with few points, is kept whole.
std::vector<ChartPoint> Decimate(std::span<const ChartPoint> points, double xMin, double xMax, int columns);

}  // namespace veltro
