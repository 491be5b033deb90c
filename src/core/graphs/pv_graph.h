#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/graphs/chart_model.h"
#include "core/model/struct_item.h"

namespace veltro {

// The values of a PV curve as numbers, one list per column, in stored order. A value that is not a number
// takes the value of the previous point (0 for the first).
struct PvCurveValues {
    std::vector<double> UMeasured, IMeasured, UStc, IStc, PMeasured, PStc;
};
PvCurveValues PvValuesOf(const TGraphData_Solar& curve);

// Series of each PV chart: the measured curve (left axis) and the STC curve (right axis).
inline constexpr std::size_t kMeasuredSeries = 0, kStcSeries = 1;
inline constexpr std::size_t kPvPanels = 5;
using PvPanelTexts = std::array<std::string, kPvPanels>;

// One chart of the PV window: current over voltage or power over voltage.
struct PvChart {
    Chart Content;
    PvPanelTexts Captions;
    // The unit the read-out writes after the left axis value: " A" or " W".
    std::string Unit;
};

struct PvGraphs {
    PvCurveValues Values;
    PvChart CurrentVoltage, PowerVoltage;
};

// Prepares both charts. The I-U series hold their points sorted by voltage, the P-U series in stored order.
// A curve with a largest value beyond its axis is not drawn; its chart names it in a red label.
PvGraphs PreparePvGraphs(const TGraphData_Solar& curve);

// The stored index of the measured point nearest to the pointer in voltage, among equally near ones the
// nearest in the left axis' quantity. None when the curve has fewer than two points, when the pointer's
// voltage lies outside the curve's voltages, or when the point lies outside the bottom axis [shownMin,
// shownMax].
std::optional<std::size_t> NearestPvPoint(const std::vector<double>& voltages,
                                          const std::vector<double>& values, double voltage, double value,
                                          double shownMin, double shownMax);

// The panel texts with the cursor on a stored point; `powers` selects the P-U chart.
PvPanelTexts PvCursorTexts(const PvGraphs& graphs, bool powers, std::size_t index);

}  // namespace veltro
