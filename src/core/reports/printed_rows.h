#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/item_tree.h"
#include "core/results/table/results_table.h"

namespace veltro {

// The rows of a results table as the printed report draws them. Inspection checklists are wrapped for the
// window's width; on paper the results column has its own width, so the items whose checklist wraps
// differently there get their lines built again for it, on copies: the document keeps its lines.
class PrintedRows {
  public:
    // `table` must outlive the rows. `windowColumns` is the width the document's lines are wrapped to,
    // `printColumns` that of the printed column, both in characters of the table font.
    PrintedRows(const ResultsTable& table, std::string_view editionKey, int windowColumns, int printColumns);

    const ResultsTable& Table() const { return table_; }
    std::vector<std::string> LinesOfRow(int row) const;

  private:
    const ResultsTable& table_;
    std::unordered_map<const TItemsData*, TStructItemData> rewrapped_;
};

}  // namespace veltro
