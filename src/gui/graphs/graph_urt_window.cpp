/*
 * Shows one recording's resistance over time with four status panels. The window keeps its own
 * copy of the recording in data_ and derives graph_ from it. The View menu rebuilds graph_ with or
 * without automatic range. Pointer moves map a time to the nearest point and show its read-out,
 * and the captions return when the pointer leaves or the chart repaints.
 */
#include "gui/graphs/graph_urt_window.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include "gui/graphs/chart_widget.h"
#include "gui/graphs/status_panels.h"
#include "platform/texts.h"

namespace veltro {

TfrmGraph_URt::TfrmGraph_URt(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGraph_URt");
    setWindowTitle(Tr("frmGraphCapt_15"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* graph = menus->addMenu(Tr("gmGraph_15"));
    gmGraphPrint = graph->addAction(Tr("gmGraphPrint_15"));
    gmGraphClose = graph->addAction(Tr("gmGraphClose_15"));
    QMenu* view = menus->addMenu(Tr("gmView_15"));
    gmViewAutoRange = view->addAction(Tr("gmViewAutoRange_15"));
    gmViewRestRange = view->addAction(Tr("gmViewRestRange_15"));
    gmViewRefresh = view->addAction(Tr("gmViewRefresh_15"));

    chart_ = new ChartWidget(this);
    layout->addWidget(chart_, 1);
    // Four fixed panels with no spacer; the last is right-aligned and keeps its caption when no
    // point is under the pointer.
    panels_ = new StatusPanels({100, 150, 150, 200}, std::nullopt, this);
    panels_->Panel(3)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(panels_);

    connect(gmGraphPrint, &QAction::triggered, this, [this] {
        PrintChart(this, chart_->CurrentChart(), chart_->Zoom());
        chart_->Refresh();
    });
    connect(gmGraphClose, &QAction::triggered, this, &QDialog::accept);
    connect(gmViewAutoRange, &QAction::triggered, this, [this] { Prepare(data_, true); });
    connect(gmViewRestRange, &QAction::triggered, this, [this] { Prepare(data_, false); });
    connect(gmViewRefresh, &QAction::triggered, chart_, &ChartWidget::Refresh);
    connect(chart_, &ChartWidget::PointerInPlot, this, [this](double time, double) { PointerAt(time); });
    connect(chart_, &ChartWidget::PointerLeftPlot, this, [this] {
        chart_->SetCursor(std::nullopt);
        ShowCaptions();
    });
    connect(chart_, &ChartWidget::Repainted, this, &TfrmGraph_URt::ShowCaptions);
}

void TfrmGraph_URt::Prepare(const TGraphData& data, bool autoRange) {
    // The copy is skipped when a range command passes data_ itself back in.
    if (&data != &data_)
        data_ = data;
    graph_ = PrepareResistanceGraph(data_, autoRange);
    chart_->SetChart(graph_.Content);
    ShowCaptions();
}

void TfrmGraph_URt::ShowCaptions() {
    panels_->SetTexts(graph_.Captions);
}

void TfrmGraph_URt::PointerAt(double time) {
    // With fewer than two points nothing changes: the cursor and panels stay as they were.
    if (data_.Points.size() < 2)
        return;
    const AxisRange& shown = chart_->Geometry().View().Bottom;
    std::optional<std::size_t> index = NearestPointByTime(data_.Points, time);
    // A nearest point outside the shown time range counts as none, so a zoomed chart never puts
    // its cursor off screen.
    if (index && (data_.Points[*index].Time < shown.Min || data_.Points[*index].Time > shown.Max))
        index.reset();
    if (!index) {
        chart_->SetCursor(std::nullopt);
        // Cleared read-out: the first three panels are empty, and the fourth keeps its caption.
        panels_->SetTexts(StatusTexts{"", "", "", graph_.Captions[3]});
        return;
    }
    chart_->SetCursor(ChartCursor{data_.Points[*index].Time, std::nullopt});
    panels_->SetTexts(CursorTexts(data_, graph_, *index));
}

}  // namespace veltro
