#pragma once

#include <string>
#include <vector>

#include "core/results/table/results_table.h"
#include "paint/markup_renderer.h"

class QPaintDevice;

namespace veltro {

// Inspection texts are wrapped narrower than the results column by this margin, in pixels of a 96 dpi
// screen, in the window and on paper alike.
inline constexpr int kWrapMargin = 160;

// How tall a row of the results table stands on `device`, with its text lines: the window lays its table
// out with it and the printed report pages the same rows with it. An item's heading row is two line heights
// with a date line and one and a third without, never less than its lines take; a measurement row what its
// lines take; the heading and empty rows nothing.
CellExtent ResultsRowExtent(MarkupRenderer& renderer, const QPaintDevice& device, TableRowKind kind,
                            const std::vector<std::string>& lines, DetailLevel detail);

}  // namespace veltro
