/*
 * A hand-painted, scrollable two-column grid of results: column 0 holds numbers, column 1 rendered
 * result lines, under a fixed heading row 0. LayOut measures each data row into cumulative tops in
 * rowTops_, and RowHeight, RowAt, EnsureVisible and painting all read that vector, so it must run
 * after ShowTable and whenever heights change. The selection is an anchor cell plus a current
 * cell, moved by mouse and keys through MoveCurrent and copied via CopyTableRectangle. Data rows
 * run from 1 to RowCount() - 1.
 */
#include "gui/results/results_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "paint/markup_renderer.h"
#include "paint/results_row_extent.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// Column 1 leaves a small margin at the right edge of the table.
constexpr int kRightMargin = 8;

}  // namespace

TResultsGrid::TResultsGrid(MarkupRenderer& renderer, QWidget* parent)
    : QAbstractScrollArea(parent), renderer_(renderer) {
    setObjectName("sgResults");
    setFocusPolicy(Qt::StrongFocus);
    // No horizontal bar, because column 1 is sized to fill the viewport width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

int TResultsGrid::LineHeight() const {
    return QFontMetrics(renderer_.DefaultFont(), viewport()).height();
}

int TResultsGrid::HeadingHeight() const {
    // Integer arithmetic: a 15 px line gives a 20 px heading.
    return LineHeight() * 4 / 3;
}

int TResultsGrid::CharactersIn(int pixels) const {
    const int width = QFontMetrics(renderer_.DefaultFont(), viewport()).horizontalAdvance(QLatin1Char('H'));
    // Counts widths of 'H' that fit: 100 px with a 9 px 'H' gives 11; a zero width yields 0
    // instead of dividing, and negative pixels count as none.
    return width > 0 ? std::max(pixels, 0) / width : 0;
}

int TResultsGrid::RowCount() const {
    // Without a table the grid has only its heading row.
    return table_ == nullptr ? 1 : table_->RowCount();
}

int TResultsGrid::RowHeight(int row) const {
    if (row == 0)
        return HeadingHeight();
    if (row < 1 || row + 1 > static_cast<int>(rowTops_.size()))
        return 0;
    // Row r spans rowTops_[r-1] to rowTops_[r]; before LayOut, or out of range, the height is 0.
    return rowTops_[static_cast<std::size_t>(row)] - rowTops_[static_cast<std::size_t>(row - 1)];
}

void TResultsGrid::ShowTable(const ResultsTable& table) {
    table_ = &table;
    // A new table starts with the first data row's result cell selected and the view scrolled to
    // the top.
    anchorRow_ = currentRow_ = 1;
    anchorColumn_ = currentColumn_ = 1;
    verticalScrollBar()->setValue(0);
    LayOut();
}

void TResultsGrid::LayOut() {
    if (table_ == nullptr)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int lineHeight = LineHeight();
    const QFontMetrics metrics(renderer_.DefaultFont(), viewport());
    // Column 0 fits the wider of its heading text and the largest item number, plus one line
    // height of padding.
    column0_ = std::max(metrics.horizontalAdvance(Tr("No_3")),
                        metrics.horizontalAdvance(QString::number(table_->ItemCount()))) +
               lineHeight;
    // Tops are relative to the first data row: heights 30 and 45 give [0, 30, 75], one entry per
    // row including the heading.
    rowTops_.assign(1, 0);
    rowTops_.reserve(static_cast<std::size_t>(table_->RowCount()));
    for (int row = 1; row < table_->RowCount(); ++row) {
        const int height = ResultsRowExtent(renderer_, *viewport(), table_->KindOfRow(row),
                                            table_->LinesOfRow(row), table_->Detail())
                               .Height;
        rowTops_.push_back(rowTops_.back() + height);
    }
    UpdateScrollRange();
    column1_ = std::max(viewport()->width() - column0_ - kRightMargin, 0);
    viewport()->update();
    QApplication::restoreOverrideCursor();
}

void TResultsGrid::UpdateScrollRange() {
    // Scroll range is content minus visible area: 900 px of rows in a 400 px area scroll 0..500.
    const int visible = std::max(viewport()->height() - HeadingHeight(), 0);
    const int total = rowTops_.empty() ? 0 : rowTops_.back();
    verticalScrollBar()->setRange(0, std::max(total - visible, 0));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(LineHeight());
}

int TResultsGrid::RowAt(int y) const {
    // Converts a viewport y to content coordinates below the heading; anything above the rows
    // returns -1.
    const int position = y - HeadingHeight() + verticalScrollBar()->value();
    if (position < 0)
        return -1;
    // The first top greater than the position indexes the containing row: with [0, 30, 75],
    // position 40 yields row 2; past the end it yields RowCount(), which callers must reject or
    // clamp.
    const auto after = std::ranges::upper_bound(rowTops_, position);
    return std::min(static_cast<int>(after - rowTops_.begin()), RowCount());
}

int TResultsGrid::ColumnAt(int x) const {
    return x < column0_ ? 0 : 1;
}

int TResultsGrid::TopRow() const {
    // At least 1, so painting never starts at the heading.
    return std::max(RowAt(HeadingHeight()), 1);
}

void TResultsGrid::PaintHeading(QPainter& painter) {
    const int height = HeadingHeight();
    const QRect cells[2] = {QRect(0, 0, column0_, height), QRect(column0_, 0, column1_, height)};
    const QString texts[2] = {Tr("No_3"), Tr("Results_10")};
    painter.setFont(renderer_.DefaultFont());
    for (int column = 0; column < 2; ++column) {
        painter.fillRect(cells[column], palette().button());
        painter.setPen(palette().mid().color());
        painter.drawRect(cells[column].adjusted(0, 0, -1, -1));
        painter.setPen(palette().buttonText().color());
        painter.drawText(cells[column], Qt::AlignCenter, texts[column]);
    }
}

void TResultsGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (table_ == nullptr)
        return;
    const int headingHeight = HeadingHeight();
    const int offset = verticalScrollBar()->value();
    const bool focused = hasFocus();
    const CellRange selection = Selection();
    painter.save();
    // Clipping keeps rows scrolled upward out of the heading band, which is painted afterwards on
    // top.
    painter.setClipRect(QRect(0, headingHeight, viewport()->width(), viewport()->height() - headingHeight));
    for (int row = TopRow(); row < RowCount(); ++row) {
        // Row top in viewport coordinates after scrolling.
        const int top = headingHeight + rowTops_[static_cast<std::size_t>(row - 1)] - offset;
        if (top >= viewport()->height())
            break;
        const int height = RowHeight(row);
        if (height <= 0)
            continue;
        const std::vector<std::string> lines = table_->LinesOfRow(row);
        const QRect cells[2] = {QRect(0, top, column0_, height), QRect(column0_, top, column1_, height)};
        for (int column = 0; column < 2; ++column) {
            // The selection is highlighted only while the grid has focus.
            renderer_.RenderCell(painter, cells[column], lines, column, table_->Detail(),
                                 focused && selection.Contains(row, column));
            painter.setPen(palette().mid().color());
            painter.drawRect(cells[column].adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
    PaintHeading(painter);
}

void TResultsGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Only the column width is recomputed here; rows are not re-measured, and WidthChanged is
    // emitted for the owner.
    column1_ = std::max(viewport()->width() - column0_ - kRightMargin, 0);
    UpdateScrollRange();
    emit WidthChanged();
}

CellRange TResultsGrid::Selection() const {
    // Ordering anchor and current gives the same range whichever way the selection was dragged.
    return CellRange{std::min(anchorRow_, currentRow_), std::max(anchorRow_, currentRow_),
                     std::min(anchorColumn_, currentColumn_), std::max(anchorColumn_, currentColumn_)};
}

void TResultsGrid::SelectCells(CellRange range) {
    anchorRow_ = range.FirstRow;
    anchorColumn_ = range.FirstColumn;
    currentRow_ = range.LastRow;
    currentColumn_ = range.LastColumn;
    viewport()->update();
}

void TResultsGrid::SelectAll() {
    // With no data rows, max keeps the range on row 1.
    SelectCells(CellRange{1, std::max(RowCount() - 1, 1), 0, 1});
}

void TResultsGrid::CopySelection() {
    if (table_ == nullptr)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CellRange range = Selection();
    const std::string text =
        CopyTableRectangle(*table_, range.FirstRow, range.LastRow, range.FirstColumn, range.LastColumn);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QApplication::restoreOverrideCursor();
}

void TResultsGrid::MoveCurrent(int row, int column, bool extend) {
    // Clamped to the data rows: with RowCount() 10, rows 1..9; a RowAt result of -1 or RowCount()
    // lands on an edge row.
    currentRow_ = std::clamp(row, 1, std::max(RowCount() - 1, 1));
    currentColumn_ = std::clamp(column, 0, 1);
    // Without Shift the anchor follows, collapsing the selection to one cell.
    if (!extend) {
        anchorRow_ = currentRow_;
        anchorColumn_ = currentColumn_;
    }
    EnsureVisible(currentRow_);
    viewport()->update();
}

void TResultsGrid::EnsureVisible(int row) {
    if (row < 1 || row >= static_cast<int>(rowTops_.size()))
        return;
    const int top = rowTops_[static_cast<std::size_t>(row - 1)];
    const int bottom = rowTops_[static_cast<std::size_t>(row)];
    const int visible = viewport()->height() - HeadingHeight();
    QScrollBar* bar = verticalScrollBar();
    // Scrolls as little as needed; a row taller than the view shows its top: top 500, bottom 900,
    // visible 300 gives min(500, 600) = 500.
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + visible)
        bar->setValue(std::min(top, bottom - visible));
}

void TResultsGrid::mousePressEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint().y());
    // Clicks on the heading or below the last row do not move the selection.
    if (row >= 1 && row < RowCount())
        MoveCurrent(row, ColumnAt(event->position().toPoint().x()), event->modifiers() & Qt::ShiftModifier);
    QAbstractScrollArea::mousePressEvent(event);
}

void TResultsGrid::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const int row = RowAt(event->position().toPoint().y());
        MoveCurrent(row, ColumnAt(event->position().toPoint().x()), true);
    }
}

void TResultsGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // One page is the number of rows currently in view, at least 1.
    const int page = std::max(RowAt(viewport()->height() - 1) - TopRow(), 1);
    switch (event->key()) {
        case Qt::Key_Up:
            MoveCurrent(currentRow_ - 1, currentColumn_, extend);
            return;
        case Qt::Key_Down:
            MoveCurrent(currentRow_ + 1, currentColumn_, extend);
            return;
        case Qt::Key_Left:
            MoveCurrent(currentRow_, currentColumn_ - 1, extend);
            return;
        case Qt::Key_Right:
            MoveCurrent(currentRow_, currentColumn_ + 1, extend);
            return;
        case Qt::Key_PageUp:
            MoveCurrent(currentRow_ - page, currentColumn_, extend);
            return;
        case Qt::Key_PageDown:
            MoveCurrent(currentRow_ + page, currentColumn_, extend);
            return;
        case Qt::Key_Home:
            MoveCurrent(1, currentColumn_, extend);
            return;
        case Qt::Key_End:
            MoveCurrent(RowCount() - 1, currentColumn_, extend);
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void TResultsGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Repaint because the selection highlight depends on focus.
    viewport()->update();
}

void TResultsGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace veltro
