#include "core/link/wire/link_graph_progress.h"

#include <algorithm>
#include <cmath>

#include "core/link/wire/link_numbers.h"
#include "core/model/function_codes.h"

namespace veltro {
namespace {

constexpr std::string_view kResistanceCurveStart = "F;12;5;";
constexpr int kResistanceRecordFields = 37;
constexpr int kResistanceCurveFields = 768;

// The PV record kinds are told apart at their third field separator.
constexpr int kPvKindFields = 3;
constexpr int kPvFieldsPerPoint = 3;

}  // namespace

int GaugePercent(double percent) {
    return static_cast<int>(std::lround(std::clamp(percent, 0.0, 100.0)));
}

GraphLineProgress::GraphLineProgress(std::string_view reportedName)
    : curve_(GraphLinesOfReportedName(reportedName)) {}

GraphLineStep GraphLineProgress::OnByte(char c, std::string_view line) {
    if (c == ';')
        ++fields_;
    switch (curve_) {
        case GraphLines::ResistanceCurve:
            return OnResistanceCurveByte(c, line);
        case GraphLines::PvPoints:
            return OnPvCurveByte(c, line);
        case GraphLines::None:
            break;
    }
    return {};
}

// Every line of these recorders may be a long curve: any byte keeps the line alive.
GraphLineStep GraphLineProgress::OnResistanceCurveByte(char c, std::string_view line) const {
    GraphLineStep step;
    step.RestartLimit = true;
    if (c == ';' && line.starts_with(kResistanceCurveStart))
        step.GaugeGr =
            GaugePercent((fields_ * 100.0 - kResistanceRecordFields * 100.0) / kResistanceCurveFields);
    return step;
}

GraphLineStep GraphLineProgress::OnPvCurveByte(char c, std::string_view line) {
    GraphLineStep step;
    if (c == ';') {
        if (fields_ == kPvKindFields) {
            // H: two fields before the point count, which follows the record and the curve's header.
            if (const FunctionCodeRules* curve = CurveBehindRecord(line))
                headerFields_ = CurvePointCountField(*curve) - 2;
        }
        if (headerFields_ > 0 && fields_ == headerFields_ + 1) {
            countStart_ = line.size();
        } else if (headerFields_ > 0 && fields_ == headerFields_ + 2) {
            // The point count is the field this separator closes.
            const std::optional<double> count =
                ParseDecimal(line.substr(countStart_, line.size() - 1 - countStart_));
            if (!count || *count < 0) {
                headerFields_ = 0;  // not a curve this reader understands
            } else if (*count == 0) {
                step.LineComplete = true;  // a curve without points ends at its count
            } else {
                pointCount_ = *count;
            }
        } else if (pointCount_ > 0 && fields_ > headerFields_ + 2) {
            const int percent =
                GaugePercent((fields_ - headerFields_ - 2) * 100.0 / (kPvFieldsPerPoint * pointCount_));
            step.GaugeGr = percent;
            if (percent == 100 && !pausedAtFull_) {
                step.PauseAtFull = true;
                pausedAtFull_ = true;
            }
        }
    }
    // From the end of the record fields on, the points may take longer than one line limit as a whole.
    step.RestartLimit = headerFields_ > 0 && fields_ >= headerFields_;
    return step;
}

}  // namespace veltro
