#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace veltro {

// The number rules of the graph lines of a result cell: which full scale a
// bar chart or wave shape uses, and how the texts of stroke, bar, wave and
// curve lines are read. Drawing is left to the renderer.

// Full scales of voltage graphs (V) and current graphs (A).
std::span<const double> VoltageFullScales();
std::span<const double> CurrentFullScales();
// Full scales of the power axis of a power curve (W).
std::span<const double> PowerFullScales();

// The first scale value above `largest`; the first value when `largest` lies
// below it or at or above the last one (the graph then runs past its frame).
double FullScale(double largest, std::span<const double> scales);

// One number of a graph line: a decimal number with "." or "," as decimal
// mark and an optional leading "-" or "+", blanks around it allowed; nullopt
// when the text is no number.
std::optional<double> ReadGraphNumber(std::string_view text);

// The values of a line of numbers each ended by ";" (the last ";" may be
// missing). A value that cannot be read is skipped.
std::vector<double> ReadGraphValues(std::string_view text);

// A straight line of a stroke line, in character widths (x) and line heights
// (y) from the cell's top-left corner.
struct GraphStroke {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// The strokes of a "G" line: four numbers "x1,y1,x2,y2" each ended by ";".
// A stroke with a number that cannot be read, or with fewer than four
// numbers, is skipped.
std::vector<GraphStroke> ReadGraphStrokes(std::string_view text);

// The two series of a wave shape line "Q": the first 205 values are voltage
// samples, the rest current samples.
inline constexpr std::size_t kWaveSamples = 205;

// A curve line "M" or "K": a count n, then n voltages, then n currents (M) or
// powers (K). Points whose voltage or second value cannot be read are left
// out.
struct GraphCurve {
    struct Point {
        double Voltage = 0;
        double Value = 0;
    };
    std::vector<Point> Points;
};
GraphCurve ReadGraphCurve(std::string_view text);

}  // namespace veltro
