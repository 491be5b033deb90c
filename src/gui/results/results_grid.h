#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "core/results/table/results_table.h"

namespace veltro {

class MarkupRenderer;

// A rectangle of selected cells: rows and columns, both ends included.
struct CellRange {
    int FirstRow = 1, LastRow = 1, FirstColumn = 1, LastColumn = 1;
    bool Contains(int row, int column) const {
        return row >= FirstRow && row <= LastRow && column >= FirstColumn && column <= LastColumn;
    }
    bool operator==(const CellRange&) const = default;
};

// The two-column results table of a document window: the fixed heading row ("No_3", "Results_10") over
// the rows of a ResultsTable, drawn by the markup renderer. Row heights are computed once when the table
// is laid out; painting draws only the rows in view.
class TResultsGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    TResultsGrid(MarkupRenderer& renderer, QWidget* parent = nullptr);

    // Shows `table` (which must outlive the grid's use of it) and lays it out.
    void ShowTable(const ResultsTable& table);
    // Column widths and row heights from the current table, width and detail setting.
    void LayOut();

    int ColumnWidth(int column) const { return column == 0 ? column0_ : column1_; }
    int RowHeight(int row) const;
    int RowCount() const;
    // The number of characters of the table font that fit into `pixels`.
    int CharactersIn(int pixels) const;

    CellRange Selection() const;
    void SelectCells(CellRange range);
    void SelectAll();
    // Puts the selected rectangle on the clipboard as tab-separated lines.
    void CopySelection();
    // The first row painted at the top of the view (below the heading row).
    int TopRow() const;

  signals:
    // The grid's width changed (long inspection texts may wrap differently).
    void WidthChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int LineHeight() const;
    int HeadingHeight() const;
    // The row at viewport height y (below the heading row); -1 above the rows, RowCount() below them.
    int RowAt(int y) const;
    int ColumnAt(int x) const;
    void MoveCurrent(int row, int column, bool extend);
    void EnsureVisible(int row);
    void UpdateScrollRange();
    void PaintHeading(QPainter& painter);

    MarkupRenderer& renderer_;
    const ResultsTable* table_ = nullptr;
    // The top of each row from row 1 on, relative to the first row, and one more entry: the total height.
    std::vector<int> rowTops_;
    int column0_ = 0;
    int column1_ = 0;
    int anchorRow_ = 1, anchorColumn_ = 1;
    int currentRow_ = 1, currentColumn_ = 1;
};

}  // namespace veltro
