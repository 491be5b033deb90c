#pragma once

#include <cstddef>
#include <string>

#include "core/export/export_columns.h"

namespace veltro {

// Whether the group takes values from the record's family record.
bool FillsGroup(const ExportRecord& record, const ExportGroup& group);

// What a record writes in a column of a group: empty where the group or the column does not apply to the
// record or its value is not set; otherwise the value after the column's rules, or the joined values of a
// list column. `index` is the harmonic of a harmonic column.
std::string CellText(const ExportRecord& record, const ExportGroup& group, const ExportColumn& column,
                     std::size_t index);

// Harmonic columns stand for as many columns as the longest harmonics record has harmonics.
bool IsHarmonicColumn(const ExportColumn& column);

}  // namespace veltro
