#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/export/cell_rules.h"
#include "core/export/export_record.h"

namespace veltro {

// The decoded quantity behind a column: its value text and unit text.
struct QuantityText {
    std::string_view Value;
    std::string_view Unit;
};
using QuantityOf = QuantityText (*)(const TResultsData& data);
// The records whose cells a column or group fills; nullptr for all.
using RecordCondition = bool (*)(const ExportRecord& record);

// What a cell makes of its quantity's value, as bits; none writes the value as decoded.
namespace cell {
inline constexpr uint16_t kDashLimit = 1;              // a limit "-" gives an empty cell
inline constexpr uint16_t kFuseType = 2;               // a fuse type "*F" gives an empty cell
inline constexpr uint16_t kMilliseconds = 4;           // a time in seconds is written in ms
inline constexpr uint16_t kMillisecondsBehindRcd = 8;  // … for loop records behind an RCD only
inline constexpr uint16_t kNormalised = 16;            // a plain number (see NormalisedValue)
inline constexpr uint16_t kNormalisedBehindRcd = 32;   // … for loop records behind an RCD only
inline constexpr uint16_t kCutLast = 64;               // without the last character
inline constexpr uint16_t kRcdType = 128;              // the short form of the RCD type
}  // namespace cell

// How a heading is made of the group's function text (F), the column's insert (I), label (L) and units (U).
enum class HeadingForm : uint8_t {
    Label,     // F I L " [" U "]" — the label written as it stands, its leading blanks included
    Key,       // F I "  " text(L) " [" U "]" — the label is a language key
    KeyTight,  // F "  " text(L) "[" U "]"
    KeyCut,    // F "  " text(L) without its last character
};

// The columns of value lists, which the export lays out from the records it meets.
enum class ListColumn : uint8_t {
    None,
    VoltageHarmonics,  // one column per harmonic: "Uh0", "Uh1" …
    CurrentHarmonics,
    VoltageWave,  // all samples in one cell, each followed by "?"
    CurrentWave,
    CurveUMeasured,  // the item's PV curve, every point's value followed by "?"
    CurveIMeasured,
    CurvePMeasured,
    CurveUStc,
    CurveIStc,
    CurvePStc,
};

// Whether a column takes the group's test for values not set or one of its own.
enum class ColumnNotSet : uint8_t { OfGroup, Equals, StartsWith };

struct ExportColumn {
    std::string_view Label;
    // Unit keys of the bracket (two keys for a compound unit, "Unit_Ohm Unit_m"); empty without a bracket.
    std::string_view Units = {};
    QuantityOf Quantity = nullptr;
    RecordCondition When = nullptr;
    uint16_t Rules = 0;
    ColumnNotSet NotSet = ColumnNotSet::OfGroup;
    std::string_view Insert = {};
    HeadingForm Form = HeadingForm::Label;
    ListColumn List = ListColumn::None;
};

// A function group of columns. Two pairs of groups (the plain loop and the loop behind an RCD, the
// low-ohm and the continuity group) list the same column parts and so share whether a column occurs; a
// group with a variant appears only when a record of that variant is exported, and only such records
// fill its cells.
struct ExportGroup {
    std::string_view FunctionKey;  // language key of the heading's first part
    std::string_view Function;     // the first part as written, for groups without a key
    // The family record the group's quantities belong to: only records of its codes fill the group.
    const FamilySettings& (*Family)(const TResultsData& data);
    std::array<std::span<const ExportColumn>, 3> Parts;
    RecordCondition Variant = nullptr;
    NotSetTest NotSet = NotSetTest::Equals;
};

// Every group in column order.
std::span<const ExportGroup> ExportGroups();

}  // namespace veltro
