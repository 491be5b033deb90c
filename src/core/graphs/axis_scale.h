#pragma once

#include <vector>

#include "core/graphs/chart_model.h"

namespace veltro {

struct AxisRange {
    double Min = 0, Max = 0;
};

// The range an axis is drawn with. An empty range (maximum not above minimum) is widened by 1 each way, on
// a logarithmic axis by a decade each way. A logarithmic axis that starts at 0 or below starts at the
// decade below the smallest positive value shown (`smallestPositive`, 0 when there is none), else at a
// thousandth of its maximum.
AxisRange ShownRange(const ChartAxis& axis, double smallestPositive);

// Tick values of a range, about `maxTicks` or fewer: linear axes at 1, 2 or 5 times a power of ten,
// logarithmic axes at the decades (and at 2 and 5 times them over few decades; within less than a decade
// as a linear axis), time axes at 1, 2, 5, 10, 15 or 30 seconds or minutes, or at whole hours.
std::vector<double> AxisTicks(const AxisRange& range, AxisKind kind, int maxTicks);

}  // namespace veltro
