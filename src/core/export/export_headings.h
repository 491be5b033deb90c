#pragma once

#include <cstddef>
#include <string>

#include "core/export/export_columns.h"

namespace veltro {

// The heading of a column in the active language: the group's function text and the column's label and
// unit in the column's form; `index` numbers the harmonic of a harmonic column.
std::string ColumnHeading(const ExportGroup& group, const ExportColumn& column, std::size_t index);

}  // namespace veltro
