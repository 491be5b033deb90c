/*
 * Turns one decoded record into the text of one export cell. CellText first drops records whose
 * family is not the group's. It then sends list columns to ListCell, which joins wave samples or
 * curve points or picks one harmonic. Plain columns go through the column's quantity accessor, its
 * not-set test and its rule bits. NotSetTestOf and Applies weigh the column's own overrides
 * against the group's defaults.
 */
#include "core/export/export_cell_text.h"

#include <vector>

namespace veltro {
namespace {

// Every point adds its value and a '?', the last one included: three points give "a?b?c?", and an
// empty curve gives an empty cell. The power columns are normalised with their unit; CurvePStc and
// any other list value fall to the default branch.
std::string JoinCurve(const TGraphData_Solar& curve, ListColumn list) {
    std::string cell;
    for (const TGraph_Piont& point : curve.Points) {
        switch (list) {
            case ListColumn::CurveUMeasured:
                cell += point.UMeasured.Value;
                break;
            case ListColumn::CurveIMeasured:
                cell += point.IMeasured.Value;
                break;
            case ListColumn::CurvePMeasured:
                cell += NormalisedValue(point.PMeasured.Value, point.PMeasured.Unit);
                break;
            case ListColumn::CurveUStc:
                cell += point.UStc.Value;
                break;
            case ListColumn::CurveIStc:
                cell += point.IStc.Value;
                break;
            default:
                cell += NormalisedValue(point.PStc.Value, point.PStc.Unit);
                break;
        }
        cell += '?';
    }
    return cell;
}

// Same layout as JoinCurve: each sample is followed by '?', and no samples give an empty text.
std::string JoinSamples(const std::vector<TResultValue>& samples) {
    std::string cell;
    for (const TResultValue& sample : samples)
        cell += sample.Value + "?";
    return cell;
}

// The cell of a list column; `index` is the harmonic of a harmonic column.
std::string ListCell(const ExportRecord& record, ListColumn list, std::size_t index) {
    const TFunct_POWER& power = record.Data.Power;
    // Empty unless the record is a harmonics record and holds that harmonic: a record with 5
    // voltage harmonics under a header planned for 8 leaves indices 5 to 7 empty.
    const auto harmonic = [&](const std::vector<TResultValue>& values) {
        return IsHarmonics(record) && index < values.size() ? values[index].Value : std::string();
    };
    switch (list) {
        case ListColumn::None:
            return {};
        case ListColumn::VoltageHarmonics:
            return harmonic(power.VoltageHarmonics);
        case ListColumn::CurrentHarmonics:
            return harmonic(power.CurrentHarmonics);
        case ListColumn::VoltageWave:
            return JoinSamples(power.VoltageSamples);
        case ListColumn::CurrentWave:
            return JoinSamples(power.CurrentSamples);
        default:
            return JoinCurve(record.Item.SolarGraph, list);
    }
}

// A value outside the three enumerators falls back to the group's test.
NotSetTest NotSetTestOf(const ExportGroup& group, const ExportColumn& column) {
    switch (column.NotSet) {
        case ColumnNotSet::OfGroup:
            return group.NotSet;
        case ColumnNotSet::Equals:
            return NotSetTest::Equals;
        case ColumnNotSet::StartsWith:
            return NotSetTest::StartsWith;
    }
    return group.NotSet;
}

// A null condition accepts every record; both the group's variant and the column's own condition
// must hold.
bool Applies(const ExportRecord& record, const ExportGroup& group, const ExportColumn& column) {
    return (group.Variant == nullptr || group.Variant(record)) &&
           (column.When == nullptr || column.When(record));
}

}  // namespace

bool FillsGroup(const ExportRecord& record, const ExportGroup& group) {
    return &group.Family(record.Data) == record.Family;
}

std::string CellText(const ExportRecord& record, const ExportGroup& group, const ExportColumn& column,
                     std::size_t index) {
    if (!FillsGroup(record, group))
        return {};
    // List cells skip the not-set test and the rule bits.
    if (column.List != ListColumn::None)
        return Applies(record, group, column) ? ListCell(record, column.List, index) : std::string();
    // Most columns hold nothing for a record; the value is looked at before the record's variant.
    const QuantityText quantity = column.Quantity(record.Data);
    const std::string_view value = quantity.Value;
    const uint16_t rules = column.Rules;
    // Any of these gives an empty cell: an empty value, a record outside the variant or condition,
    // a value the not-set test rejects, a limit "-" under kDashLimit, or a fuse type "*F" under
    // kFuseType.
    if (value.empty() || !Applies(record, group, column) || IsNotSet(value, NotSetTestOf(group, column)) ||
        ((rules & cell::kDashLimit) != 0 && value == "-") ||
        ((rules & cell::kFuseType) != 0 && value == "*F"))
        return {};
    const bool behindRcd =
        (rules & (cell::kNormalisedBehindRcd | cell::kMillisecondsBehindRcd)) != 0 && IsLoopBehindRcd(record);
    // Only the first matching rule applies, in this order: RCD type, cut last, normalised,
    // milliseconds. The behind-RCD bits act only when IsLoopBehindRcd holds, so a plain loop
    // record under kNormalisedBehindRcd keeps its value as decoded.
    if ((rules & cell::kRcdType) != 0)
        return RcdTypeCell(value);
    if ((rules & cell::kCutLast) != 0)
        return WithoutLastCharacter(value);
    if ((rules & cell::kNormalised) != 0 || ((rules & cell::kNormalisedBehindRcd) != 0 && behindRcd))
        return NormalisedValue(value, quantity.Unit);
    if ((rules & cell::kMilliseconds) != 0 || ((rules & cell::kMillisecondsBehindRcd) != 0 && behindRcd))
        return MillisecondsValue(value, quantity.Unit);
    return std::string(value);
}

bool IsHarmonicColumn(const ExportColumn& column) {
    return column.List == ListColumn::VoltageHarmonics || column.List == ListColumn::CurrentHarmonics;
}

}  // namespace veltro
