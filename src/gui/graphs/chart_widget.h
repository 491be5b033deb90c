#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "core/graphs/chart_model.h"
#include "paint/chart_painter.h"

class QAction;
class QRubberBand;

namespace veltro {

// The cursor over a chart: a vertical line at a bottom-axis value and, optionally, a circle around a point
// given in values of the bottom and the right axis.
struct ChartCursor {
    double X = 0;
    std::optional<QPointF> Circle;
};

// A chart on the screen. The chart is painted once into a cached picture; the cursor and the rubber band
// are drawn over it. Dragging right-down zooms into the rectangle; dragging left-up, a double-click or
// Escape restores the full view; the wheel zooms about the pointer. Zooming changes only what is shown.
// The context menu and Ctrl+C copy the chart as an image.
class ChartWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Shows a chart in its full view; forgets zoom and cursor.
    void SetChart(Chart chart);
    const Chart& CurrentChart() const { return chart_; }
    // Where the plot lies and what it shows, as last painted.
    const ChartGeometry& Geometry();
    const std::optional<ChartView>& Zoom() const { return zoom_; }
    void RestoreView();

    void SetCursor(const std::optional<ChartCursor>& cursor);
    const std::optional<ChartCursor>& Cursor() const { return cursor_; }

    // The chart as shown, at the widget's size.
    QImage ChartImage() const;
    void CopyToClipboard() const;
    // Repaints the chart; the cursor goes with the old picture.
    void Refresh();

  signals:
    // The pointer over the plot, in values of the bottom and the left axis; or not over it any more.
    void PointerInPlot(double x, double y);
    void PointerLeftPlot();
    // The picture was painted anew and the cursor forgotten.
    void Repainted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void SetView(const std::optional<ChartView>& zoom);
    void Invalidate();
    void EnsurePicture();

    Chart chart_;
    std::optional<ChartView> zoom_;
    std::optional<ChartCursor> cursor_;
    QPixmap picture_;
    ChartGeometry geometry_;
    bool pictureValid_ = false;
    QRubberBand* band_ = nullptr;
    std::optional<QPoint> dragStart_;
    QAction* copy_ = nullptr;
};

// Prints a chart over a whole landscape page after the print dialog; false when the dialog was cancelled.
bool PrintChart(QWidget* parent, const Chart& chart, const std::optional<ChartView>& zoom);

}  // namespace veltro
