#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/model/struct_item.h"

namespace veltro {

// The six columns of a PV curve point, in the order a U-I record sends its six blocks of values.
enum class CurveColumn { UMeasured, IMeasured, UStc, IStc, PMeasured, PStc };
inline constexpr int kCurveColumnCount = 6;

// Empties the curve table: no points, no largest values, no axis maxima.
void ResetCurve(TGraphData_Solar& curve);

// Stores one curve value. A value of three or four fixed-width blanks becomes "0"; the powers are split
// into number and prefix, the other columns keep the text whole. The points are created by the first
// column: a measured voltage for the point just after the last one appends it (with the base units of
// its six values); any other value for a point that does not exist is passed over. So a table never holds
// more points than the record carries values.
void StoreCurveValue(TGraphData_Solar& curve, CurveColumn column, std::size_t point, std::string_view text);

// Computes the largest value of a column over all points and the axis maximum for it.
void ScaleCurveColumn(TGraphData_Solar& curve, CurveColumn column);

// The axis maximum for the largest value of a column: the step j + 1 of the first pair of neighbouring
// steps with step j < largest <= step j + 1, else the first step (also for a value above the last step).
double CurveAxisMaximum(CurveColumn column, double largest);

// A curve value text as a number: an optional sign, digits with "." or "," as decimal separator, an
// optional exponent, blanks around it. nullopt for anything else.
std::optional<double> CurveNumber(std::string_view text);

}  // namespace veltro
