/*
 * Builds and scales the PV curve table of a solar record. StoreCurveValue fills the points one
 * column at a time and creates a point only when the measured voltage for the next index arrives,
 * so the UMeasured column of a point must be stored before its other five values. Each new point
 * starts with V, A or W as the unit of each of its six values. ScaleCurveColumn then reads each
 * column back through CurveNumber and writes its largest value and a stepped axis maximum into the
 * measured or STC scale of the curve.
 */
#include "core/results/decode/pv_curve.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>

#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

// A value equal to either text is stored as "0" by StoreCurveValue, whatever its column.
constexpr std::string_view kFourBlanks = "#S272#S272#S272#S272";
constexpr std::string_view kThreeBlanks = "#S272#S272#S272";

// Ascending step ladders; CurveAxisMaximum relies on the order, as it returns the upper end of the
// first interval that holds the largest value.
constexpr std::array<double, 12> kVoltageSteps = {25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr std::array<double, 6> kCurrentSteps = {1, 5, 10, 15, 20, 25};
constexpr std::array<double, 12> kPowerSteps = {20,   50,   100,   200,   500,   1000,
                                                2000, 5000, 10000, 20000, 50000, 100000};

bool IsVoltage(CurveColumn column) {
    return column == CurveColumn::UMeasured || column == CurveColumn::UStc;
}
bool IsCurrent(CurveColumn column) {
    return column == CurveColumn::IMeasured || column == CurveColumn::IStc;
}

// PStc is returned after the switch so that every path ends in a return, and any value outside the
// listed ones also lands on PStc.
TResultValue& ValueOf(TGraph_Piont& point, CurveColumn column) {
    switch (column) {
        case CurveColumn::UMeasured:
            return point.UMeasured;
        case CurveColumn::IMeasured:
            return point.IMeasured;
        case CurveColumn::UStc:
            return point.UStc;
        case CurveColumn::IStc:
            return point.IStc;
        case CurveColumn::PMeasured:
            return point.PMeasured;
        case CurveColumn::PStc:
            break;
    }
    return point.PStc;
}

TGraph_Piont NewPoint() {
    TGraph_Piont point;
    point.UMeasured.Unit = point.UStc.Unit = "V";
    point.IMeasured.Unit = point.IStc.Unit = "A";
    point.PMeasured.Unit = point.PStc.Unit = "W";
    return point;
}

// Where the largest value and the axis maximum of a column are kept.
struct ScaleSlot {
    double* Largest;
    double* AxisMax;
};

// The STC columns write into curve.Stc and the measured ones into curve.Measured; within a side
// the voltage and current pairs are tested first, so both power columns take the last pair.
ScaleSlot SlotOf(TGraphData_Solar& curve, CurveColumn column) {
    const bool stc =
        column == CurveColumn::UStc || column == CurveColumn::IStc || column == CurveColumn::PStc;
    SolarCurveScale& scale = stc ? curve.Stc : curve.Measured;
    if (IsVoltage(column))
        return {&scale.LargestU, &scale.AxisMaxU};
    if (IsCurrent(column))
        return {&scale.LargestI, &scale.AxisMaxI};
    return {&scale.LargestP, &scale.AxisMaxP};
}

}  // namespace

void ResetCurve(TGraphData_Solar& curve) {
    curve = TGraphData_Solar{};
}

void StoreCurveValue(TGraphData_Solar& curve, CurveColumn column, std::size_t point, std::string_view text) {
    // Only the next index of the measured voltage appends. With 3 points, UMeasured for point 3
    // appends it, while IMeasured for point 3 or UMeasured for point 5 is dropped.
    if (point >= curve.Points.size()) {
        if (column != CurveColumn::UMeasured || point != curve.Points.size())
            return;
        curve.Points.push_back(NewPoint());
    }
    TResultValue& value = ValueOf(curve.Points[point], column);
    // Checked before the column branch, so a power column holding a blank text also gets a plain
    // "0" with no name split.
    if (text == kFourBlanks || text == kThreeBlanks) {
        value.Value = "0";
    } else if (column == CurveColumn::PMeasured || column == CurveColumn::PStc) {
        SetNamedValue(value, text);  // named "P" and "Pstc"
    } else {
        SetValue(value, text);
    }
}

void ScaleCurveColumn(TGraphData_Solar& curve, CurveColumn column) {
    // Starting at 0 means a column with only negative or unparseable values gets 0, which
    // CurveAxisMaximum maps to its first step.
    double largest = 0;
    for (TGraph_Piont& point : curve.Points) {
        if (const std::optional<double> number = CurveNumber(ValueOf(point, column).Value))
            largest = std::max(largest, *number);
    }
    const ScaleSlot slot = SlotOf(curve, column);
    *slot.Largest = largest;
    *slot.AxisMax = CurveAxisMaximum(column, largest);
}

double CurveAxisMaximum(CurveColumn column, double largest) {
    const std::span<const double> steps = IsVoltage(column)   ? std::span<const double>(kVoltageSteps)
                                          : IsCurrent(column) ? std::span<const double>(kCurrentSteps)
                                                              : std::span<const double>(kPowerSteps);
    // Voltage example: largest 250 gives 200 < 250 <= 300, so 300. Largest 25 matches no pair (25
    // < 25 fails) and gets the first step, 25, as does 1200.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i] < largest && largest <= steps[i + 1])
            return steps[i + 1];
    }
    return steps.front();
}

std::optional<double> CurveNumber(std::string_view text) {
    // Only spaces are trimmed; an empty or all-space text has no number.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // std::from_chars does not accept a leading '+', so one is dropped here; a lone "+" is left
    // empty and rejected below.
    if (text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // A copy, so that ',' can become '.', the only decimal point std::from_chars reads.
    std::string number(text);
    for (char& c : number) {
        if (c == ',')
            c = '.';
        // A sign inside the text is only read as the exponent's ("2E+10"); elsewhere the parse rejects it.
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;  // also keeps out "inf" and "nan"
    }
    double value = 0;
    const char* end = number.data() + number.size();
    // The whole text must be consumed: "1.2.3" stops after "1.2" and is rejected.
    const auto [last, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

}  // namespace veltro
