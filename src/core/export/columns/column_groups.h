// What the files of the column table share: the groups of each instrument family, in column order, and
// the helpers their rows are written with.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/export/export_columns.h"

namespace veltro {

std::span<const ExportGroup> InstallationGroups();
std::span<const ExportGroup> HighVoltageGroups();
std::span<const ExportGroup> EarthAndMicroGroups();
std::span<const ExportGroup> PowerGroups();
std::span<const ExportGroup> PhotovoltaicGroups();

// The value and unit of a decoded quantity, or a text setting without a unit.
inline QuantityText Q(const TResultValue& value) {
    return {value.Value, value.Unit};
}
inline QuantityText Q(const std::string& text) {
    return {text, {}};
}

// The family record `Member` of the decoded values.
template <auto Member>
const FamilySettings& Of(const TResultsData& data) {
    return data.*Member;
}

using Parts = std::array<std::span<const ExportColumn>, 3>;
inline constexpr NotSetTest kContains = NotSetTest::Contains;
inline constexpr NotSetTest kStartsWith = NotSetTest::StartsWith;

}  // namespace veltro
