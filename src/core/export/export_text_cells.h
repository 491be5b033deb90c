#pragma once

#include <string>
#include <string_view>

namespace veltro {

// Where a cell stands: a path or date cell holds names and dates, a value cell anything else (values,
// headings, the instrument's name).
enum class CellKind { Value, PathOrDate };

// Appends a cell text that keeps its place in a spreadsheet: a delimiter, CR or LF inside it becomes a blank
// (it would start a new column or row) and a double quote becomes "'" (an import that takes '"' as text
// qualifier would swallow delimiters and line ends up to the next one). A cell beginning with "=" or "@",
// and a path or date cell beginning with "+" or "-", gets a leading "'" so that a spreadsheet never runs
// it as a formula; numbers and the not-measured "-" in value cells stay as they are.
void AppendSafeCell(std::string& out, std::string_view text, char delimiter, CellKind kind);

}  // namespace veltro
