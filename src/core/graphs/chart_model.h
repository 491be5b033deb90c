#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltro {

// What a chart shows, prepared by the graph rules and drawn by the chart painter. Ranges are fixed here;
// the painter never scales an axis from the data.

enum class AxisKind { Linear, Logarithmic, Time };

struct ChartAxis {
    double Min = 0, Max = 0;
    AxisKind Kind = AxisKind::Linear;
    std::string Title;
    bool Visible = true;
};

// Colours as 0xRRGGBB.
inline constexpr uint32_t kSeriesGreen = 0x008000, kSeriesBlue = 0x0000FF, kOverRangeRed = 0xFF0000;

// One point of a series. A red point draws the segment that ends at it in red.
struct ChartPoint {
    double X = 0, Y = 0;
    bool Red = false;
};

enum class AxisSide { Left, Right };

struct ChartSeries {
    std::vector<ChartPoint> Points;
    uint32_t Colour = kSeriesGreen;
    AxisSide Axis = AxisSide::Left;
    bool Visible = true;
    std::string LegendTitle;
};

struct Chart {
    std::string Title;
    ChartAxis Left, Right, Bottom;
    std::vector<ChartSeries> Series;
    bool LegendVisible = false;
    // Texts shown in red bold type over the plot, one per curve that could not be drawn.
    std::vector<std::string> CorruptLabels;
};

}  // namespace veltro
