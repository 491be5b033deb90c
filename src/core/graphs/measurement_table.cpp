/*
 * Builds a recording's fixed 13-row measurement table. The first row is a heading. Each further
 * row holds the point nearest in time to its target time, read out as time, scaled resistance and
 * voltage, or dashes when no point lies within 5 s.
 */
#include "core/graphs/measurement_table.h"

#include <cmath>

#include "core/base/language.h"
#include "core/graphs/graph_functions.h"
#include "core/graphs/resistance_graph.h"
#include "core/graphs/resistance_scale.h"
#include "core/graphs/time_text.h"

namespace veltro {
namespace {

// The time a data row stands for: 15 s, 30 s, then whole minutes from 1 to 10.
double TargetTime(std::size_t row) {
    // Row 3 gives 60 * 3 - 120 = 60 s and row 12 gives 600 s, so rows 3 to 12 are minutes 1 to 10.
    return row == 1 ? 15.0 : row == 2 ? 30.0 : 60.0 * static_cast<double>(row) - 120.0;
}

// How far a point's time may lie from a row's time.
constexpr double kPickTolerance = 5;

std::string ResistanceCell(const TGraphData& data, const ResistanceScale& scale, const TGraphPoint& point) {
    const double f = scale.Factor;
    // Over range is tested first, so a point that is both over range and below Rlo shows as over
    // range. The bound shown is the smaller of Rhi and Rnom rounded half to even.
    if (IsOverRange(data, point.Resistance))
        return "    > " + ResistanceText(f * std::min(data.Rhi, RoundHalfEven(data.Rnom)), scale.Prefix);
    if (point.Resistance < data.Rlo)
        return "    < " + ResistanceText(f * data.Rlo, scale.Prefix);
    return "    " + ResistanceText(f * point.Resistance, scale.Prefix);
}

}  // namespace

std::array<TableRow, kTableRows> MeasurementTable(const TGraphData& data) {
    const ResistanceScale scale = ScaleOf(data);
    std::array<TableRow, kTableRows> rows;
    rows[0] = {"    " + LangText("No_3"), "    " + LangText("BootmAxis_15") + "  [hh:mm:ss]",
               "    " + LangText("LeftAxis_15"), "    " + LangText("RightAxis_15")};
    for (std::size_t row = 1; row < kTableRows; ++row) {
        const double target = TargetTime(row);
        const std::optional<std::size_t> nearest = NearestPointByTime(data.Points, target);
        rows[row][0] = "   " + std::to_string(row);
        // The optional must be checked before Points is indexed. A nearest point more than 5 s
        // from the target counts as missing.
        if (!nearest || std::abs(data.Points[*nearest].Time - target) > kPickTolerance) {
            rows[row][1] = rows[row][2] = rows[row][3] = "    ----";
            continue;
        }
        const TGraphPoint& point = data.Points[*nearest];
        rows[row][1] = "    " + TimeText(point.Time);
        rows[row][2] = ResistanceCell(data, scale, point);
        rows[row][3] = "    " + VoltageText(point.Voltage);
    }
    return rows;
}

}  // namespace veltro
