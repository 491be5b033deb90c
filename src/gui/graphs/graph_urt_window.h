#pragma once

#include <QDialog>

#include "core/graphs/resistance_graph.h"

class QAction;

namespace veltro {

class ChartWidget;
class StatusPanels;

// The resistance-over-time graph of a recording, shown modally, with the read-out of the point under the
// pointer in the status bar.
class TfrmGraph_URt : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmGraph_URt(QWidget* parent);

    // Prepares the graph of a recording (the window keeps a copy).
    void Prepare(const TGraphData& data, bool autoRange);

    ChartWidget* Chart() const { return chart_; }
    StatusPanels* Panels() const { return panels_; }
    QAction* gmGraphPrint = nullptr;
    QAction* gmGraphClose = nullptr;
    QAction* gmViewAutoRange = nullptr;
    QAction* gmViewRestRange = nullptr;
    QAction* gmViewRefresh = nullptr;

  private:
    void PointerAt(double time);
    void ShowCaptions();

    TGraphData data_;
    ResistanceGraph graph_;
    ChartWidget* chart_ = nullptr;
    StatusPanels* panels_ = nullptr;
};

}  // namespace veltro
