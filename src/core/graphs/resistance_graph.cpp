/*
 * Turns a recording into the resistance-over-time chart and its status texts.
 * PrepareResistanceGraph picks the unit with ScaleOf, builds the three axes and fills a resistance
 * series and a voltage series, drawing over-range points at OverRangeLevel capped at the upper
 * display limit. NearestPointByTime turns a pointer's time into a point index, and CursorTexts
 * writes that point's texts from the prepared graph's voltage series and captions.
 */
#include "core/graphs/resistance_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/base/language.h"
#include "core/graphs/graph_functions.h"
#include "core/graphs/time_text.h"

namespace veltro {
namespace {

// The share of the nominal limit over range is drawn at in each fifth of a step-voltage test.
constexpr std::array<double, 5> kStepShares{0.2, 0.4, 0.6, 0.8, 1.0};

// The left axis: from 95 % of the lower to 105 % of the upper display limit, the lower end raised by decades
// towards the smallest valid value on a scale that would otherwise start far below it.
ChartAxis ResistanceAxis(const TGraphData& data, const ResistanceScale& scale, double smallestValid) {
    ChartAxis axis;
    axis.Kind = data.RScale == "LOG" ? AxisKind::Logarithmic : AxisKind::Linear;
    // When the scaled upper limit rounds to 0, as 0.3 does, the unrounded value stays so the axis
    // keeps a positive span.
    axis.Max = scale.Factor * 1.05 * data.Rhi;
    if (const double rounded = RoundHalfEven(axis.Max); rounded != 0)
        axis.Max = rounded;
    axis.Min = scale.Factor * 0.95 * data.Rlo;
    // A logarithmic axis keeps its fractional minimum; only a linear one is rounded.
    if (axis.Kind == AxisKind::Linear)
        axis.Min = RoundHalfEven(axis.Min);
    // Only a positive minimum can grow; it stays at or below 1 and below a tenth of the smallest value.
    if (axis.Min > 0) {
        // Example: minimum 0.0095 and smallest valid value 5 give 0.095 after one pass, and the
        // next step, 0.95, is not below 0.5, so it stops. With no valid point smallestValid is
        // infinite and only the bound at 1 stops it.
        while (axis.Min < 1 && axis.Min * 10 <= 1 && axis.Min * 10 < smallestValid / 10)
            axis.Min *= 10;
    }
    axis.Title = LangText("LeftAxis_15") + "  [" + std::string(scale.Prefix) + " Ohm]";
    return axis;
}

}  // namespace

double OverRangeLevel(const TGraphData& data, double time) {
    if (!FunctionOf(data.FunctionCode).StepVoltage)
        return RoundHalfEven(data.Rnom);
    // A recording without a time span (or with one beyond any number) counts as complete.
    const double elapsed = 100 * (time - data.TStart) / (data.TEnd - data.TStart);
    const double percent =
        data.TEnd > data.TStart && !std::isnan(elapsed) ? std::clamp(elapsed, 0.0, 100.0) : 100.0;
    // Each fifth of the test is one step: at 45 % the index is 2, giving 0.6 × Rnom; exactly 100 %
    // gives index 5, so it is capped at the last step.
    const auto step = std::min<std::size_t>(kStepShares.size() - 1, static_cast<std::size_t>(percent / 20));
    return RoundHalfEven(kStepShares[step] * data.Rnom);
}

ResistanceGraph PrepareResistanceGraph(const TGraphData& data, bool autoRange) {
    ResistanceGraph graph;
    graph.Scale = ScaleOf(data);
    const double f = graph.Scale.Factor;
    const GraphFunction function = FunctionOf(data.FunctionCode);
    Chart& chart = graph.Content;

    // These stay at infinity and 0 when every point is over range.
    double smallestValid = std::numeric_limits<double>::infinity();
    double largestValid = 0;
    for (const TGraphPoint& point : data.Points) {
        if (!IsOverRange(data, point.Resistance)) {
            smallestValid = std::min(smallestValid, f * point.Resistance);
            largestValid = std::max(largestValid, f * point.Resistance);
        }
    }
    chart.Left = ResistanceAxis(data, graph.Scale, smallestValid);
    chart.Right = {RoundHalfEven(0.95 * data.ULow), RoundHalfEven(data.UHigh), AxisKind::Linear,
                   LangText("RightAxis_15") + "  [V]", function.StepVoltage};
    if (function.StepVoltage && data.UScale == "LOG")
        chart.Right.Kind = AxisKind::Logarithmic;
    chart.Bottom = {data.TStart, data.TEnd, AxisKind::Time, LangText("BootmAxis_15") + "  [hh:mm:ss]"};
    // Example: largest valid value 40 gives 42.4, rounded to 42, which replaces an upper end of
    // 105 because it lies above the axis minimum.
    if (autoRange && largestValid > 0) {
        const double top = RoundHalfEven(1.06 * largestValid);
        if (top > chart.Left.Min && top < chart.Left.Max)
            chart.Left.Max = top;
    }
    if (function.Title.Key != nullptr)
        chart.Title = LangText(function.Title);
    chart.LegendVisible = function.StepVoltage;

    // The series are stored in the order kResistanceSeries, kVoltageSeries, which CursorTexts
    // indexes by; the voltage series is visible and filled only for step-voltage tests.
    ChartSeries resistance{{}, kSeriesGreen, AxisSide::Left, true, LangText("LeftAxis_15")};
    ChartSeries voltage{{}, kSeriesBlue, AxisSide::Right, function.StepVoltage, LangText("RightAxis_15")};
    resistance.Points.reserve(data.Points.size());
    bool overRange = false;
    for (const TGraphPoint& point : data.Points) {
        if (IsOverRange(data, point.Resistance)) {
            resistance.Points.push_back(
                {point.Time, f * std::min(data.Rhi, OverRangeLevel(data, point.Time)), true});
            overRange = true;
        } else {
            // Values below the lower display limit are drawn at 0.
            const double r = f * point.Resistance < f * data.Rlo ? 0 : f * point.Resistance;
            // The way back from over range is drawn red too.
            resistance.Points.push_back({point.Time, r, overRange});
            overRange = false;
        }
        if (function.StepVoltage)
            voltage.Points.push_back({point.Time, point.Voltage});
    }
    chart.Series = {std::move(resistance), std::move(voltage)};

    // The voltage caption is empty unless the function is Newer; the fourth text, the measurement
    // start, is reused by CursorTexts.
    graph.Captions = {" T: ", " R: ", function.Newer ? " U: " : "",
                      LangText("MeasStart_35") + "  " + DateTimeText(data.Start) + "       "};
    return graph;
}

std::optional<std::size_t> NearestPointByTime(std::span<const TGraphPoint> points, double time) {
    if (points.empty())
        return std::nullopt;
    const auto earlierTime = [](const TGraphPoint& a, const TGraphPoint& b) { return a.Time < b.Time; };
    // Time-ordered points are found by bisection; on a tie the earlier wins because of <=, so
    // times 10 and 20 with a pointer at 15 give index 0. A pointer outside the points gives the
    // nearer end.
    if (std::is_sorted(points.begin(), points.end(), earlierTime)) {
        const auto after = std::lower_bound(points.begin(), points.end(), time,
                                            [](const TGraphPoint& p, double t) { return p.Time < t; });
        if (after == points.begin())
            return 0;
        const auto before = std::prev(after);
        if (after == points.end() || time - before->Time <= after->Time - time)
            return static_cast<std::size_t>(before - points.begin());
        return static_cast<std::size_t>(after - points.begin());
    }
    // Out of time order: the nearest of all, the earlier of equally near ones.
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double distance = std::abs(points[i].Time - time),
                     bestDistance = std::abs(points[best].Time - time);
        if (distance < bestDistance || (distance == bestDistance && points[i].Time < points[best].Time))
            best = i;
    }
    return best;
}

StatusTexts CursorTexts(const TGraphData& data, const ResistanceGraph& graph, std::size_t index) {
    // The index must lie within data.Points, and graph must be prepared from the same data, since
    // its voltage series and fourth caption are read.
    const TGraphPoint& point = data.Points[index];
    const double f = graph.Scale.Factor;
    const GraphFunction function = FunctionOf(data.FunctionCode);
    std::string resistance;
    if (IsOverRange(data, point.Resistance)) {
        const double level = OverRangeLevel(data, point.Time);
        // An over-range point reads as above its drawn level while that level is below the upper
        // limit; otherwise Newer functions show the stored value and the others the upper limit.
        const double shown = level < data.Rhi ? level : function.Newer ? point.Resistance : data.Rhi;
        resistance = " R: > " + ResistanceText(f * shown, graph.Scale.Prefix);
    } else if (point.Resistance < data.Rlo) {
        resistance = " R: < " + ResistanceText(f * data.Rlo, graph.Scale.Prefix);
    } else {
        resistance = " R: " + ResistanceText(f * point.Resistance, graph.Scale.Prefix);
    }
    const bool voltage = graph.Content.Series[kVoltageSeries].Visible || function.Newer;
    return {" T: " + TimeText(point.Time), resistance, voltage ? " U: " + VoltageText(point.Voltage) : "",
            graph.Captions[3]};
}

}  // namespace veltro
