/*
 * Builds, once at construction, rewrapped copies of the items whose checklist wraps differently at
 * the print width. Each row's lines come from such a copy when its item has one, and from the
 * table otherwise.
 */
#include "core/reports/printed_rows.h"

#include "core/results/display/display_lines.h"
#include "core/results/table/checklist_rewrap.h"

namespace veltro {

PrintedRows::PrintedRows(const ResultsTable& table, std::string_view editionKey, int windowColumns,
                         int printColumns)
    : table_(table) {
    // One scratch result buffer is passed to the rebuild of every copied item.
    TResultsData scratch;
    const DisplayContext context{editionKey, printColumns};
    for (const TItemsData* node : ItemsWrappedDifferently(table.Items(), windowColumns, printColumns)) {
        TStructItemData copy = node->Data;
        RebuildItemDisplayLines(copy, context, scratch);
        rewrapped_.emplace(node, std::move(copy));
    }
}

std::vector<std::string> PrintedRows::LinesOfRow(int row) const {
    if (!rewrapped_.empty()) {
        const auto copy = rewrapped_.find(table_.ItemOfRow(row));
        if (copy != rewrapped_.end())
            return table_.LinesOfRow(row, copy->second);
    }
    return table_.LinesOfRow(row);
}

}  // namespace veltro
