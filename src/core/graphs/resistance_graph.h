#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "core/graphs/chart_model.h"
#include "core/graphs/graph_functions.h"
#include "core/graphs/resistance_scale.h"
#include "core/model/struct_item.h"

namespace veltro {

// Series of the resistance graph in `Chart::Series`.
inline constexpr std::size_t kResistanceSeries = 0, kVoltageSeries = 1;
// The status bar: time, resistance, voltage and the start of the measurement.
inline constexpr std::size_t kStatusPanels = 4;
using StatusTexts = std::array<std::string, kStatusPanels>;

// The resistance-over-time graph of a recording as the window shows it.
struct ResistanceGraph {
    Chart Content;
    ResistanceScale Scale;
    // The panel texts without a cursor: the captions and the start of the measurement.
    StatusTexts Captions;
};

// Prepares the graph. With auto range the resistance axis ends a little above the largest valid value,
// when that lies inside the display limits' range.
ResistanceGraph PrepareResistanceGraph(const TGraphData& data, bool autoRange);

// The value an over-range point is drawn at, before scaling: the nominal limit, for a step-voltage test the
// step of it (20 %, 40 % … 100 %) reached at that time of the test.
double OverRangeLevel(const TGraphData& data, double time);

// The index of the point nearest in time (the earlier of two equally near ones); nullopt without points.
std::optional<std::size_t> NearestPointByTime(std::span<const TGraphPoint> points, double time);

// The status texts with the cursor on a point.
StatusTexts CursorTexts(const TGraphData& data, const ResistanceGraph& graph, std::size_t index);

}  // namespace veltro
