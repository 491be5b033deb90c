#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

#include "core/graphs/axis_scale.h"
#include "core/graphs/chart_model.h"

class QPainter;

namespace veltro {

// The ranges a chart is shown with: its own, or a zoomed part of them.
struct ChartView {
    AxisRange Left, Right, Bottom;
};

// The ranges a chart's axes are drawn with when nothing is zoomed (empty ranges widened, logarithmic axes
// from a positive minimum).
ChartView FullView(const Chart& chart);

// Where a painted chart put its plot, and the conversion between values and positions inside it.
class ChartGeometry {
  public:
    ChartGeometry() = default;
    ChartGeometry(const QRectF& plot, const ChartView& view, AxisKind leftKind, AxisKind rightKind,
                  AxisKind bottomKind);

    const QRectF& Plot() const { return plot_; }
    const ChartView& View() const { return view_; }
    // Positions of values; values off the axis (and 0 on a logarithmic one) stay a few plot sizes beyond
    // the edge, never overflowing.
    double X(double value) const;
    double Y(double value, AxisSide side) const;
    // The values at a position.
    double XValue(double x) const;
    double YValue(double y, AxisSide side) const;
    // A view showing the part of the plot inside `rect` (zoom) or scaled about a point by `factor`.
    ChartView ViewOf(const QRectF& rect) const;
    ChartView Scaled(const QPointF& about, double factor) const;

  private:
    QRectF plot_;
    ChartView view_;
    AxisKind left_ = AxisKind::Linear, right_ = AxisKind::Linear, bottom_ = AxisKind::Linear;
};

// Paints the chart into `target` on any painter (window, image, printer): title, axes with ticks, the left
// axis' grid, the series, the legend and the corrupt-curve labels. Sizes follow the painter's resolution.
ChartGeometry PaintChart(QPainter& painter, const QRectF& target, const Chart& chart,
                         const std::optional<ChartView>& zoom = std::nullopt);

}  // namespace veltro
