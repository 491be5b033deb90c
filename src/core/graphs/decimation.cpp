/*
 * Thins a series that is ordered in x down to the points that fix its drawn shape. The points in
 * [xMin, xMax], plus one neighbour beyond each end, are grouped into runs that fall in the same
 * pixel column. Each run keeps its first, lowest, highest and last point in their original order.
 * Each kept point takes on the red flag of the points it replaces.
 */
#include "core/graphs/decimation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltro {
namespace {

// Equal x values count as ordered.
bool OrderedInX(std::span<const ChartPoint> points) {
    return std::is_sorted(points.begin(), points.end(),
                          [](const ChartPoint& a, const ChartPoint& b) { return a.X < b.X; });
}

}  // namespace

std::vector<ChartPoint> Decimate(std::span<const ChartPoint> points, double xMin, double xMax, int columns) {
    if (columns <= 0 || points.size() <= 4 * static_cast<std::size_t>(columns) || !(xMax > xMin) ||
        !OrderedInX(points))
        return {points.begin(), points.end()};
    const auto byX = [](const ChartPoint& p, double x) { return p.X < x; };
    std::size_t begin = std::lower_bound(points.begin(), points.end(), xMin, byX) - points.begin();
    std::size_t end = std::upper_bound(points.begin(), points.end(), xMax,
                                       [](double x, const ChartPoint& p) { return x < p.X; }) -
                      points.begin();
    // The neighbour just outside each end gets a column index below 0 or at columns or above, so
    // it forms a run of its own.
    begin = begin > 0 ? begin - 1 : 0;
    end = std::min(points.size(), end + 1);

    std::vector<std::size_t> kept;
    kept.reserve(4 * static_cast<std::size_t>(columns) + 2);
    const double perColumn = columns / (xMax - xMin);
    for (std::size_t i = begin; i < end;) {
        const double column = std::floor((points[i].X - xMin) * perColumn);
        std::size_t lowest = i, highest = i, last = i;
        for (; last + 1 < end && std::floor((points[last + 1].X - xMin) * perColumn) == column; ++last) {
            if (points[last + 1].Y < points[lowest].Y)
                lowest = last + 1;
            if (points[last + 1].Y > points[highest].Y)
                highest = last + 1;
        }
        // Sorting keeps the drawing order, and it puts equal indices next to each other so the
        // check below drops repeats. A run of one point yields one kept point.
        std::array<std::size_t, 4> four{i, lowest, highest, last};
        std::sort(four.begin(), four.end());
        for (std::size_t index : four) {
            if (kept.empty() || kept.back() != index)
                kept.push_back(index);
        }
        i = last + 1;
    }

    std::vector<ChartPoint> result;
    result.reserve(kept.size());
    // from is the first point after the previous kept one. For the first kept point, which is
    // begin, only that point itself is scanned.
    std::size_t from = begin;
    for (std::size_t index : kept) {
        ChartPoint point = points[index];
        // The kept segment ending here stands for every segment since the previous kept point.
        for (std::size_t j = from; j <= index && !point.Red; ++j)
            point.Red = points[j].Red;
        result.push_back(point);
        from = index + 1;
    }
    return result;
}

}  // namespace veltro
