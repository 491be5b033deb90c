/*
 * Shows the two PV charts of an item with a status bar under each; slot 0 of charts_ and panels_
 * is current, slot 1 is power. Prepare builds graphs_ once and hands each chart its content.
 * Pointer signals then go to PointerAt, which puts a cursor on the nearest measured point and
 * fills the panels. Leaving the plot or a repaint brings the captions back.
 */
#include "gui/graphs/graph_solar_window.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include "gui/graphs/chart_widget.h"
#include "gui/graphs/status_panels.h"
#include "platform/texts.h"

namespace veltro {
namespace {

constexpr int kPanelWidth = 150;
// The third of the five panels is the spacer.
constexpr int kSpacerPanel = 2;

}  // namespace

TfrmGraph_SOLAR::TfrmGraph_SOLAR(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGraph_SOLAR");
    setWindowTitle(Tr("gmGraph_15"));
    resize(900, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* graph = menus->addMenu(Tr("gmGraph_15"));
    gmGraphPrintIU = graph->addAction(Tr("gmGraphPrint_15") + " UI " + Tr("gmGraph_15"));
    gmGraphPrintPU = graph->addAction(Tr("gmGraphPrint_15") + " PI " + Tr("gmGraph_15"));
    gmGraphClose = graph->addAction(Tr("gmGraphClose_15"));
    connect(gmGraphClose, &QAction::triggered, this, &QDialog::accept);

    // One pass per chart: powers picks the slot and is captured by each handler, so both charts
    // share PointerAt and ShowCaptions.
    for (bool powers : {false, true}) {
        const std::size_t i = powers ? 1 : 0;
        charts_[i] = new ChartWidget(this);
        panels_[i] = new StatusPanels({kPanelWidth, kPanelWidth, kPanelWidth, kPanelWidth, kPanelWidth},
                                      kSpacerPanel, this);
        layout->addWidget(charts_[i], 1);
        layout->addWidget(panels_[i]);
        ChartWidget* chart = charts_[i];
        connect(chart, &ChartWidget::PointerInPlot, this,
                [this, powers](double voltage, double value) { PointerAt(powers, voltage, value); });
        connect(chart, &ChartWidget::PointerLeftPlot, this, [this, powers, chart] {
            chart->SetCursor(std::nullopt);
            ShowCaptions(powers);
        });
        connect(chart, &ChartWidget::Repainted, this, [this, powers] { ShowCaptions(powers); });
        connect(powers ? gmGraphPrintPU : gmGraphPrintIU, &QAction::triggered, this, [this, chart] {
            PrintChart(this, chart->CurrentChart(), chart->Zoom());
            // Repainting after the print drops the cursor, and the Repainted signal then puts the
            // captions back.
            chart->Refresh();
        });
    }
}

void TfrmGraph_SOLAR::Prepare(const TGraphData_Solar& curve) {
    graphs_ = PreparePvGraphs(curve);
    charts_[0]->SetChart(graphs_.CurrentVoltage.Content);
    charts_[1]->SetChart(graphs_.PowerVoltage.Content);
    ShowCaptions(false);
    ShowCaptions(true);
}

void TfrmGraph_SOLAR::ShowCaptions(bool powers) {
    panels_[powers ? 1 : 0]->SetTexts((powers ? graphs_.PowerVoltage : graphs_.CurrentVoltage).Captions);
}

void TfrmGraph_SOLAR::PointerAt(bool powers, double voltage, double value) {
    ChartWidget* chart = charts_[powers ? 1 : 0];
    const PvCurveValues& v = graphs_.Values;
    const AxisRange& shown = chart->Geometry().View().Bottom;
    // The search gets the measured voltages, the measured power or current, the pointer's values
    // and the shown bottom-axis range.
    const std::optional<std::size_t> index =
        NearestPvPoint(v.UMeasured, powers ? v.PMeasured : v.IMeasured, voltage, value, shown.Min, shown.Max);
    // Captions go first, so any panel the cursor texts leave alone keeps its caption.
    ShowCaptions(powers);
    if (!index) {
        chart->SetCursor(std::nullopt);
        return;
    }
    ChartCursor cursor{v.UMeasured[*index], std::nullopt};
    // The line sits at the measured voltage. The circle marks the same index on the
    // standard-test-conditions curve, and only while that series is visible.
    if (chart->CurrentChart().Series[kStcSeries].Visible)
        cursor.Circle = QPointF(v.UStc[*index], (powers ? v.PStc : v.IStc)[*index]);
    chart->SetCursor(cursor);
    panels_[powers ? 1 : 0]->SetTexts(PvCursorTexts(graphs_, powers, *index));
}

}  // namespace veltro
