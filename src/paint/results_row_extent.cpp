/*
 * Sizes a results-table row by its kind. Item headings and measurements are measured by the
 * renderer on the given device, and item headings are then raised to a minimum height. Heading and
 * empty rows get a default-constructed CellExtent.
 */
#include "paint/results_row_extent.h"

#include <QFontMetrics>
#include <algorithm>

namespace veltro {

CellExtent ResultsRowExtent(MarkupRenderer& renderer, const QPaintDevice& device, TableRowKind kind,
                            const std::vector<std::string>& lines, DetailLevel detail) {
    switch (kind) {
        case TableRowKind::ItemHeading: {
            CellExtent extent = renderer.MeasureCell(device, lines, detail);
            const int lineHeight = QFontMetrics(renderer.DefaultFont(), &device).height();
            const bool dated = std::ranges::any_of(
                lines, [](const std::string& line) { return line.find("#PD") != std::string::npos; });
            // With a line height of 15 px, a heading holding a line that contains "#PD" gets at
            // least 30; one without gets at least 20 (15*4/3 in integer arithmetic). A taller
            // measured cell keeps its own height.
            extent.Height = std::max(dated ? 2 * lineHeight : lineHeight * 4 / 3, extent.Height);
            return extent;
        }
        case TableRowKind::Measurement:
            return renderer.MeasureCell(device, lines, detail);
        case TableRowKind::Heading:
        case TableRowKind::Empty:
            break;
    }
    return {};
}

}  // namespace veltro
