// Decimation keeps what a pixel column shows: its extremes, its ends and its red segments.
#include "core/graphs/decimation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veltro {
namespace {

std::vector<ChartPoint> Ramp(std::size_t count) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({static_cast<double>(i), static_cast<double>(i % 7)});
    return points;
}

TEST(Decimation, KeepsExtremesEndsAndBound) {
    std::vector<ChartPoint> points = Ramp(10000);
    points[5003].Y = 1000;  // a spike
    points[7001].Y = -1000;
    const std::vector<ChartPoint> kept = Decimate(points, 0, 9999, 100);
    EXPECT_LE(kept.size(), 4u * 100 + 2);
    EXPECT_EQ(kept.front().X, 0);
    EXPECT_EQ(kept.back().X, 9999);
    EXPECT_TRUE(std::ranges::any_of(kept, [](const ChartPoint& p) { return p.Y == 1000 && p.X == 5003; }));
    EXPECT_TRUE(std::ranges::any_of(kept, [](const ChartPoint& p) { return p.Y == -1000 && p.X == 7001; }));
    EXPECT_TRUE(std::ranges::is_sorted(kept, {}, &ChartPoint::X));
}

TEST(Decimation, KeepsRedRuns) {
    std::vector<ChartPoint> points = Ramp(10000);
    // A single red segment inside a column, away from its first, last and extreme points.
    points[4242].Y = 3;
    points[4242].Red = true;
    const std::vector<ChartPoint> kept = Decimate(points, 0, 9999, 100);
    const auto red = std::ranges::find_if(kept, &ChartPoint::Red);
    ASSERT_NE(red, kept.end());
    EXPECT_GE(red->X, 4242);
    EXPECT_LT(red->X, 4343);
    EXPECT_EQ(std::ranges::count_if(kept, &ChartPoint::Red), 1);
}

TEST(Decimation, VisibleRangeAndWholeSeries) {
    const std::vector<ChartPoint> points = Ramp(10000);
    // Zoomed: only the range and one point beyond each end.
    const std::vector<ChartPoint> zoomed = Decimate(points, 2000.5, 2999.5, 10);
    EXPECT_EQ(zoomed.front().X, 2000);
    EXPECT_EQ(zoomed.back().X, 3000);
    EXPECT_LE(zoomed.size(), 4u * 10 + 2);
    // Few points, or out of order in x: kept whole.
    EXPECT_EQ(Decimate(Ramp(30), 0, 29, 10).size(), 30u);
    std::vector<ChartPoint> unordered = points;
    std::swap(unordered[10], unordered[20]);
    EXPECT_EQ(Decimate(unordered, 0, 9999, 10).size(), 10000u);
}

}  // namespace
}  // namespace veltro
