/*
 * Turns a solar curve into two charts, current against voltage and power against voltage, with the
 * measured curve on the left axis and the STC curve on the right. PreparePvGraphs decodes the six
 * value columns once and keeps them in its result. NearestPvPoint maps a cursor position to an
 * index into those columns, and PvCursorTexts formats the read-out panel for that index. All three
 * rely on the columns sharing one index per curve point.
 */
#include "core/graphs/pv_graph.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/base/general_format.h"
#include "core/base/language.h"
#include "core/results/decode/pv_curve.h"

namespace veltro {
namespace {

// One column of the curve as numbers, with the previous-value rule.
std::vector<double> Column(const TGraphData_Solar& curve, TResultValue TGraph_Piont::*column) {
    // A text that is not a number repeats the value before it, or 0 at the start. So "1.5", "x",
    // "2" give 1.5, 1.5, 2, and every column has one entry per point.
    std::vector<double> values;
    values.reserve(curve.Points.size());
    double previous = 0;
    for (const TGraph_Piont& point : curve.Points) {
        previous = CurveNumber((point.*column).Value).value_or(previous);
        values.push_back(previous);
    }
    return values;
}

// A curve cannot be drawn when a largest value lies beyond its axis (and is not 0).
bool IsCorrupt(double largestVoltage, double voltageAxis, double largestValue, double valueAxis) {
    // A curve whose largest voltage and largest value are both 0 is never reported.
    const bool beyond = largestVoltage > voltageAxis || largestValue > valueAxis;
    return beyond && (largestVoltage != 0 || largestValue != 0);
}

ChartSeries Series(const std::vector<double>& x, const std::vector<double>& y, bool sortedByX,
                   uint32_t colour, AxisSide axis) {
    // Current curves are stably sorted by voltage, so equal voltages keep their record order.
    // Power curves stay in record order. y must hold at least as many entries as x.
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (sortedByX)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    ChartSeries series;
    series.Colour = colour;
    series.Axis = axis;
    series.Points.reserve(order.size());
    for (std::size_t i : order)
        series.Points.push_back({x[i], y[i]});
    return series;
}

struct CurveLabels {
    std::string_view Measured, Stc;
};

// A chart of the measured and the STC curve, each dropped with its label when corrupt.
Chart PvChartOf(const std::string& quantityKey, std::string_view unit, const SolarCurveScale& measured,
                const SolarCurveScale& stc, double valueAxis, double voltageAxis, bool power,
                const PvCurveValues& values, CurveLabels labels) {
    const std::string quantity = LangText(quantityKey), voltage = LangText("Funct_VOLTAGE");
    Chart chart;
    chart.Title = quantity + " - " + voltage + "  ( stc + meas )";
    const std::string axisTitle = quantity + " [" + std::string(unit) + "] ";
    chart.Left = {0, valueAxis, AxisKind::Linear, axisTitle + " (meas)"};
    chart.Right = {0, valueAxis, AxisKind::Linear, axisTitle + " (stc)"};
    chart.Bottom = {0, voltageAxis, AxisKind::Linear, voltage + " [V]"};
    const auto largest = [power](const SolarCurveScale& s) { return power ? s.LargestP : s.LargestI; };
    chart.Series = {
        Series(values.UMeasured, power ? values.PMeasured : values.IMeasured, !power, kSeriesGreen,
               AxisSide::Left),
        Series(values.UStc, power ? values.PStc : values.IStc, !power, kSeriesBlue, AxisSide::Right)};
    const std::string corrupt = LangText("msgDataCorrupt_35");
    if (IsCorrupt(measured.LargestU, voltageAxis, largest(measured), valueAxis)) {
        // kMeasuredSeries and kStcSeries must index the two series in the order they are added
        // above. A corrupt series is hidden, not removed, so those positions stay valid.
        chart.Series[kMeasuredSeries].Visible = false;
        chart.CorruptLabels.push_back(std::string(labels.Measured) + corrupt);
    }
    if (IsCorrupt(stc.LargestU, voltageAxis, largest(stc), valueAxis)) {
        chart.Series[kStcSeries].Visible = false;
        chart.CorruptLabels.push_back(std::string(labels.Stc) + corrupt);
    }
    return chart;
}

}  // namespace

PvCurveValues PvValuesOf(const TGraphData_Solar& curve) {
    return {Column(curve, &TGraph_Piont::UMeasured), Column(curve, &TGraph_Piont::IMeasured),
            Column(curve, &TGraph_Piont::UStc),      Column(curve, &TGraph_Piont::IStc),
            Column(curve, &TGraph_Piont::PMeasured), Column(curve, &TGraph_Piont::PStc)};
}

PvGraphs PreparePvGraphs(const TGraphData_Solar& curve) {
    PvGraphs graphs;
    graphs.Values = PvValuesOf(curve);
    const SolarCurveScale& m = curve.Measured;
    const SolarCurveScale& s = curve.Stc;
    // Each quantity uses the larger of the measured and STC axis maxima. A curve is therefore only
    // reported corrupt when its largest value exceeds both curves' maxima.
    const double currentAxis = std::max(m.AxisMaxI, s.AxisMaxI);
    const double voltageAxis = std::max(m.AxisMaxU, s.AxisMaxU);
    const double powerAxis = std::max(m.AxisMaxP, s.AxisMaxP);
    // Caption 2 is empty to match the empty third panel text, since PvCursorTexts reads only
    // captions 0, 1, 3 and 4.
    graphs.CurrentVoltage = {PvChartOf("Funct_CURRENT", "A", m, s, currentAxis, voltageAxis, false,
                                       graphs.Values, {"Imeas or Umeas  ", "Istc or Ustc  "}),
                             {" I_meas:  ", " U_meas:  ", "", " I_stc:  ", " U_stc:  "},
                             " A"};
    graphs.PowerVoltage = {PvChartOf("Funct_POWER", "W", m, s, powerAxis, voltageAxis, true, graphs.Values,
                                     {"Pmeas or Umeas  ", "Pstc or Ustc  "}),
                           {" P_meas:  ", " U_meas:  ", "", " P_stc:  ", " U_stc:  "},
                           " W"};
    return graphs;
}

std::optional<std::size_t> NearestPvPoint(const std::vector<double>& voltages,
                                          const std::vector<double>& values, double voltage, double value,
                                          double shownMin, double shownMax) {
    // Fewer than two voltages, or a cursor voltage outside the curve's voltage span, give no
    // point.
    if (voltages.size() < 2)
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(voltages.begin(), voltages.end());
    if (voltage < *lowest || voltage > *highest)
        return std::nullopt;
    // Every index at the smallest voltage distance is kept, because a curve can repeat a voltage.
    // For example, voltages 0, 10, 10, 20 with values 5, 3, 7, 1 and a cursor at voltage 9 and
    // value 6 give candidates 1 and 2. Index 2 wins with a value distance of 1 against 3.
    std::vector<std::size_t> candidates;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < voltages.size(); ++i) {
        const double distance = std::abs(voltages[i] - voltage);
        if (distance < best) {
            best = distance;
            candidates.assign(1, i);
        } else if (distance == best) {
            candidates.push_back(i);
        }
    }
    // The nearest voltage must also lie in the shown part of the axis.
    if (voltages[candidates.front()] < shownMin || voltages[candidates.front()] > shownMax)
        return std::nullopt;
    std::size_t chosen = candidates.front();
    for (std::size_t i : candidates) {
        // The strict comparison keeps the earliest candidate when value distances are equal.
        // values must hold at least as many entries as voltages.
        if (std::abs(values[i] - value) < std::abs(values[chosen] - value))
            chosen = i;
    }
    return chosen;
}

PvPanelTexts PvCursorTexts(const PvGraphs& graphs, bool powers, std::size_t index) {
    const PvChart& chart = powers ? graphs.PowerVoltage : graphs.CurrentVoltage;
    const PvCurveValues& v = graphs.Values;
    const std::vector<double>& measured = powers ? v.PMeasured : v.IMeasured;
    const std::vector<double>& stc = powers ? v.PStc : v.IStc;
    // index must be valid for every column, as an index from NearestPvPoint on the same values is.
    return {chart.Captions[0] + GeneralFormat(measured[index]) + chart.Unit,
            chart.Captions[1] + GeneralFormat(v.UMeasured[index]) + " V", "",
            chart.Captions[3] + GeneralFormat(stc[index]) + chart.Unit,
            chart.Captions[4] + GeneralFormat(v.UStc[index]) + " V"};
}

}  // namespace veltro
