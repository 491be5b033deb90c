#pragma once

#include <string>
#include <vector>

#include "core/model/item_tree.h"
#include "core/results/table/detail_level.h"

namespace veltro {

// What a row of the results table shows.
enum class TableRowKind {
    Heading,      // row 0, the fixed heading row
    ItemHeading,  // the first row of a measurement item: its number, path, parent verdict and date
    Measurement,  // one measurement of an item (in "Low": all of the item's measurements)
    Empty,        // the single row of a table without measurement items
};

// The rows of the results table for the selected structure item: which measurement items are numbered,
// where each one starts, and the lines each row draws. The items keep their first row and colour marks
// in their records (FirstTableRow, RowFlag1 orange, RowFlag2 yellow); a group item's RowFlag1 notes
// that it has given an orange mark.
class ResultsTable {
  public:
    // Numbers the rows for `selected` (a node of `tree`, or none) at `detail`, with the measurement items
    // of all groups below when `subItems` is set, and rolls the verdicts up the tree first.
    void Refresh(ItemTree& tree, TItemsData* selected, DetailLevel detail, bool subItems);

    // Rows, the fixed heading row included; a table without measurement items has one empty row.
    int RowCount() const { return rowCount_; }
    // The number of measurement items in the table.
    int ItemCount() const { return static_cast<int>(items_.size()); }
    DetailLevel Detail() const { return detail_; }
    TableRowKind KindOfRow(int row) const;
    // The measurement item a row belongs to; nullptr for the heading and empty rows.
    const TItemsData* ItemOfRow(int row) const;
    // The numbered measurement items in table order (nodes of the refreshed tree).
    const std::vector<TItemsData*>& Items() const { return items_; }

    // The display lines row `row` draws (empty for the heading and empty rows).
    std::vector<std::string> LinesOfRow(int row) const;

  private:
    void NumberItem(TItemsData& item);
    void NumberChildren(TItemsData& group, bool subItems);
    void MarkFirstChild(TItemsData& group, TItemsData& child);
    // Index into items_ of the item whose rows hold `row`; -1 for none.
    int ItemIndexOfRow(int row) const;

    std::vector<TItemsData*> items_;
    std::vector<int> firstRows_;  // the first row of each item of items_
    int rowCount_ = 2;
    DetailLevel detail_ = DetailLevel::Full;
};

// The cells one table row gives in `column` when copied: column 0 the number of its "S" line, column 1
// one cell per text line that shows at `detail`, each as the clipboard writes it.
std::vector<std::string> ClipboardCells(const std::vector<std::string>& rowLines, int column,
                                        DetailLevel detail);

// The clipboard text of a rectangle of the table: rows `firstRow` … `lastRow`, columns `firstColumn` …
// `lastColumn`. Every row lays its columns' cells side by side (a cell per line, rows of different columns
// lined up); each grid row becomes one line of tab-separated cells, lines joined by CR LF, the last one
// without.
std::string CopyTableRectangle(const ResultsTable& table, int firstRow, int lastRow, int firstColumn,
                               int lastColumn);

}  // namespace veltro
