#pragma once

#include <string>
#include <unordered_set>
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
// where each one starts, its colour mark, and the lines each row draws. The table is a view: it changes
// nothing in the document; the verdicts it shows are those the document's items carry (rolled up when
// the document opened or its structure changed).
class ResultsTable {
  public:
    // Numbers the rows for `selected` (a node of the document's tree, or none) at `detail`, with the
    // measurement items of all groups below when `subItems` is set.
    void Refresh(TItemsData* selected, DetailLevel detail, bool subItems);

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
    // The row where a numbered item's rows begin (its heading row); 0 for an item not in the table.
    int FirstRowOf(const TItemsData& item) const;

    // The display lines row `row` draws (empty for the heading and empty rows).
    std::vector<std::string> LinesOfRow(int row) const;
    // The lines row `row` draws when its item holds `data` in place of its own: a copy whose lines were
    // built for another width.
    std::vector<std::string> LinesOfRow(int row, const TStructItemData& data) const;

  private:
    // The colour marks of an item's heading row ("X#PC" and the mark).
    static constexpr char kOrange = '2';
    static constexpr char kYellow = '3';
    static constexpr char kNoMark = '4';

    void NumberItem(TItemsData& item, char colour);
    void NumberChildren(TItemsData& group, bool subItems);
    // The mark of the first measurement numbered under `group`.
    char FirstChildMark(const TItemsData& group);
    std::vector<std::string> LinesOfItemRow(int index, int row, const TStructItemData& data) const;
    // Index into items_ of the item whose rows hold `row`; -1 for none.
    int ItemIndexOfRow(int row) const;

    std::vector<TItemsData*> items_;
    std::vector<int> firstRows_;  // the first row of each item of items_
    std::vector<char> colours_;   // the colour mark of each item of items_
    // The buildings (kinds 2 to 4) that have given their orange mark in this refresh.
    std::unordered_set<const TItemsData*> orangeGiven_;
    int rowCount_ = 2;
    DetailLevel detail_ = DetailLevel::Full;
};

// The digit of a row's "C" line, which names its background colour; -1 when it has none.
int RowColourDigit(const std::vector<std::string>& rowLines);

// The cells one table row gives in `column` when copied: column 0 the number of its "S" line (with the
// colour tag of its "C" line when `colourTags` is set), column 1 one cell per text line that shows at
// `detail`, each as the clipboard writes it.
std::vector<std::string> ClipboardCells(const std::vector<std::string>& rowLines, int column,
                                        DetailLevel detail, bool colourTags = false);

// The clipboard text of a rectangle of the table: rows `firstRow` … `lastRow`, columns `firstColumn` …
// `lastColumn`. Every row lays its columns' cells side by side (a cell per line, rows of different columns
// lined up); each grid row becomes one line of tab-separated cells, lines joined by CR LF, the last one
// without.
// With `colourTags` the numbers carry the colour tags of their rows.
std::string CopyTableRectangle(const ResultsTable& table, int firstRow, int lastRow, int firstColumn,
                               int lastColumn, bool colourTags = false);

}  // namespace veltro
