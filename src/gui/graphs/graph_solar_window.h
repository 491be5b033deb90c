#pragma once

#include <QDialog>

#include "core/graphs/pv_graph.h"

class QAction;

namespace veltro {

class ChartWidget;
class StatusPanels;

// The PV curves of an item: current over voltage above power over voltage, each with the measured curve
// and the curve at standard test conditions, shown modally.
class TfrmGraph_SOLAR : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmGraph_SOLAR(QWidget* parent);

    void Prepare(const TGraphData_Solar& curve);

    ChartWidget* CurrentChart() const { return charts_[0]; }
    ChartWidget* PowerChart() const { return charts_[1]; }
    StatusPanels* Panels(bool powers) const { return panels_[powers ? 1 : 0]; }
    QAction* gmGraphPrintIU = nullptr;
    QAction* gmGraphPrintPU = nullptr;
    QAction* gmGraphClose = nullptr;

  private:
    void PointerAt(bool powers, double voltage, double value);
    void ShowCaptions(bool powers);

    PvGraphs graphs_;
    std::array<ChartWidget*, 2> charts_{};
    std::array<StatusPanels*, 2> panels_{};
};

}  // namespace veltro
