/*
 * Shows the measurement table of a recording in a fixed-size, read-only grid, and prints the
 * window as it looks. The grid has kTableRows by kTableColumns cells, and Prepare fills each one
 * from MeasurementTable.
 */
#include "gui/graphs/table_graph_window.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <numeric>

#include "core/graphs/measurement_table.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// The widths sum to 650 pixels; the grid and the window are sized from them, with scroll bars off.
constexpr std::array<int, kTableColumns> kColumnWidths{50, 200, 200, 200};
// The window is this much wider than its columns.
constexpr int kWindowAllowance = 25;

}  // namespace

TfrmTable_Graph::TfrmTable_Graph(QWidget* parent) : QDialog(parent) {
    setObjectName("frmTable_Graph");
    setWindowTitle(Tr("frmTableCapt_25"));
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* table = menus->addMenu(Tr("tmTable_15"));
    tmTablePrint = table->addAction(Tr("gmGraphPrint_15"));
    tmTableClose = table->addAction(Tr("gmGraphClose_15"));
    connect(tmTablePrint, &QAction::triggered, this, &TfrmTable_Graph::Print);
    connect(tmTableClose, &QAction::triggered, this, &QDialog::accept);

    grid_ = new QTableWidget(static_cast<int>(kTableRows), static_cast<int>(kTableColumns), this);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (std::size_t column = 0; column < kTableColumns; ++column)
        grid_->setColumnWidth(static_cast<int>(column), kColumnWidths[column]);
    layout->addWidget(grid_);
    const int columns = std::accumulate(kColumnWidths.begin(), kColumnWidths.end(), 0);
    const int rows = grid_->verticalHeader()->defaultSectionSize() * static_cast<int>(kTableRows);
    // The grid fits its cells exactly, plus its frame on both sides, so nothing needs scrolling;
    // the window is 650 + 25 = 675 pixels wide.
    grid_->setFixedSize(columns + 2 * grid_->frameWidth(), rows + 2 * grid_->frameWidth());
    setFixedWidth(columns + kWindowAllowance);
}

void TfrmTable_Graph::Prepare(const TGraphData& data) {
    const auto rows = MeasurementTable(data);
    for (std::size_t row = 0; row < kTableRows; ++row) {
        for (std::size_t column = 0; column < kTableColumns; ++column) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(rows[row][column]));
            // Enabled only, so the cells can be neither selected nor edited.
            cell->setFlags(Qt::ItemIsEnabled);
            grid_->setItem(static_cast<int>(row), static_cast<int>(column), cell);
        }
    }
}

void TfrmTable_Graph::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The window as it is on the screen, scaled to the page's width.
    QPainter painter(&printer);
    // The smaller ratio is used, so the whole window fits the page and keeps its proportions. Its
    // menu bar, a child widget, is rendered too.
    const double scale = std::min(printer.width() / static_cast<double>(width()),
                                  printer.height() / static_cast<double>(height()));
    painter.scale(scale, scale);
    render(&painter);
}

}  // namespace veltro
