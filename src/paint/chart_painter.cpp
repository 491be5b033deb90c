/*
 * Paints a line chart with left, optional right, and bottom axes onto any QPainter, and returns
 * the geometry that maps values to positions and back. PaintChart first reserves bands for title,
 * tick labels and axis titles, then derives the plot rectangle from the widest tick text. It draws
 * the axes, clips to the plot for the series, and adds frame, legend and corrupt-data labels on
 * top. ChartGeometry converts between axis values and plot coordinates for linear, logarithmic and
 * time axes; callers use ViewOf and Scaled to turn a dragged rectangle or a zoom factor into a new
 * ChartView.
 */
#include "paint/chart_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/general_format.h"
#include "core/graphs/decimation.h"
#include "core/graphs/time_text.h"

namespace veltro {
namespace {

// How far beyond the plot (in plot sizes) a value off the axis is placed; the clip hides it.
constexpr double kBeyond = 4;
constexpr QColor kGridColour{0xC0, 0xC0, 0xC0};

QColor ColourOf(uint32_t rgb) {
    // fromRgb ignores the top byte, so every colour is opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The share of the way from an axis' minimum to its maximum.
double Share(double value, const AxisRange& range, AxisKind kind) {
    // Log example: range 1..100, value 10 gives (1 − 0) / (2 − 0) = 0.5. A non-positive value on a
    // log axis, or a NaN from an empty range, goes far below the plot. Clamping keeps every
    // coordinate finite so the clip can hide it.
    double share;
    if (kind == AxisKind::Logarithmic) {
        share = value > 0 ? (std::log10(value) - std::log10(range.Min)) /
                                (std::log10(range.Max) - std::log10(range.Min))
                          : -kBeyond;
    } else {
        share = (value - range.Min) / (range.Max - range.Min);
    }
    return std::isnan(share) ? -kBeyond : std::clamp(share, -kBeyond, 1 + kBeyond);
}

double ValueAt(double share, const AxisRange& range, AxisKind kind) {
    // Inverse of Share: share 0.5 on a log range 1..100 gives 10^(0 + 0.5 × 2) = 10.
    if (kind == AxisKind::Logarithmic) {
        const double low = std::log10(range.Min), high = std::log10(range.Max);
        return std::pow(10, low + share * (high - low));
    }
    return range.Min + share * (range.Max - range.Min);
}

// The smallest positive coordinate of the visible series on one axis (0 when there is none).
double SmallestPositive(const Chart& chart, std::optional<AxisSide> side) {
    // With no side given, the bottom axis is meant and the X values of all visible series count,
    // whichever vertical axis they use.
    double smallest = std::numeric_limits<double>::infinity();
    for (const ChartSeries& series : chart.Series) {
        if (!series.Visible || (side && series.Axis != *side))
            continue;
        for (const ChartPoint& point : series.Points) {
            const double value = side ? point.Y : point.X;
            if (value > 0)
                smallest = std::min(smallest, value);
        }
    }
    // Infinity means no positive value was seen, reported as 0.
    return std::isfinite(smallest) ? smallest : 0;
}

QString TickText(double value, AxisKind kind) {
    if (kind == AxisKind::Time)
        return QString::fromStdString(TimeText(value));
    // Ticks on a linear axis come from multiples of a step; tiny remainders of the multiplication go.
    return QString::fromStdString(GeneralFormat(std::abs(value) < 1e-300 ? 0 : value, 6));
}

struct Fonts {
    QFont Title, Axis, Labels;
};

Fonts ChartFonts() {
    // Point sizes, so the text scales with the device's resolution without using scale.
    Fonts fonts;
    fonts.Title.setPointSizeF(11);
    fonts.Title.setBold(true);
    fonts.Axis.setPointSizeF(9);
    fonts.Labels.setPointSizeF(8);
    return fonts;
}

double WidestTick(const std::vector<double>& ticks, AxisKind kind, const QFontMetricsF& metrics) {
    double widest = 0;
    for (double tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(TickText(tick, kind)));
    return widest;
}

int VerticalTickCount(double height, const QFontMetricsF& metrics) {
    // One label per three line heights, never fewer than two: a 300-pixel plot with 15-pixel
    // labels gets 300 / 45 = 6.
    return std::max(2, static_cast<int>(height / (3 * metrics.height())));
}

void DrawSeries(QPainter& painter, const ChartGeometry& geometry, const ChartSeries& series, double scale) {
    // The points are thinned to about one vertex per pixel column of the plot within the visible
    // bottom range, so later steps see at most that many.
    const std::vector<ChartPoint> points =
        Decimate(series.Points, geometry.View().Bottom.Min, geometry.View().Bottom.Max,
                 static_cast<int>(std::ceil(geometry.Plot().width())));
    const auto at = [&](const ChartPoint& p) {
        return QPointF(geometry.X(p.X), geometry.Y(p.Y, series.Axis));
    };
    const QColor colour = ColourOf(series.Colour);
    if (points.size() == 1) {
        // A single point has no line: a small marker shows it.
        painter.setPen(Qt::NoPen);
        // A lone over-range point is drawn in the over-range red instead of the series colour.
        painter.setBrush(points.front().Red ? ColourOf(kOverRangeRed) : colour);
        painter.drawEllipse(at(points.front()), 3 * scale, 3 * scale);
        painter.setBrush(Qt::NoBrush);
        return;
    }
    // A line with more vertices than the plot has pixel columns (a long recording) is drawn without
    // smoothing, and on the screen as three one-pixel lines side by side instead of one stroked two-pixel
    // line: its zigzags fill the columns either way, and stroking them would cost most of the painting time.
    const bool dense = points.size() > static_cast<std::size_t>(geometry.Plot().width());
    const bool offsetLines = dense && scale < 1.5;
    painter.setRenderHint(QPainter::Antialiasing, !dense);
    // A width of 0 gives Qt's one-device-pixel cosmetic pen, used for the three offset lines.
    QPen pen(colour, offsetLines ? 0 : 2 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto drawRun = [&](const QPolygonF& line) {
        painter.drawPolyline(line);
        if (offsetLines) {
            painter.drawPolyline(line.translated(1, 0));
            painter.drawPolyline(line.translated(0, 1));
        }
    };
    // Runs of segments of one colour are drawn as one line; a red point colours the segment ending at it.
    QPolygonF run;
    bool runRed = false;
    // Draws the collected run; a run of a single point has no segment and is skipped.
    const auto flush = [&] {
        if (run.size() > 1) {
            pen.setColor(runRed ? ColourOf(kOverRangeRed) : colour);
            painter.setPen(pen);
            drawRun(run);
        }
    };
    // Trace for A, B (red), C: at i=1 the run starts at A, turns red and takes B; at i=2, C is not
    // red, so A–B is drawn red and a new run B–C starts, drawn in the series colour by the last
    // flush.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (run.isEmpty() || points[i].Red != runRed) {
            flush();
            // Each new run starts at the previous point, so consecutive runs join without a gap.
            run = {at(points[i - 1])};
            runRed = points[i].Red;
        }
        run << at(points[i]);
    }
    flush();
}

void DrawLegend(QPainter& painter, const ChartGeometry& geometry, const Chart& chart, const QFont& font,
                double scale) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // Sizes in 96-dpi pixels, multiplied by scale for the device.
    const double sample = 20 * scale, gap = 4 * scale;
    double width = 0;
    int entries = 0;
    for (const ChartSeries& series : chart.Series) {
        if (series.Visible) {
            width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(series.LegendTitle)));
            ++entries;
        }
    }
    // The box hugs the plot's top-right corner, one gap inside it: left edge = right − width −
    // sample − 3·gap, width = width + sample + 2·gap.
    const QRectF box(geometry.Plot().right() - width - sample - 3 * gap, geometry.Plot().top() + gap,
                     width + sample + 2 * gap, entries * metrics.height() + 2 * gap);
    painter.setPen(QPen(Qt::black, scale));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    double y = box.top() + gap;
    for (const ChartSeries& series : chart.Series) {
        if (!series.Visible)
            continue;
        // The sample line sits on the vertical middle of its text row.
        const double middle = y + metrics.height() / 2;
        painter.setPen(QPen(ColourOf(series.Colour), 2 * scale));
        painter.drawLine(QPointF(box.left() + gap, middle), QPointF(box.left() + gap + sample, middle));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + 2 * gap + sample, y, width + gap, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(series.LegendTitle));
        y += metrics.height();
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawCorruptLabels(QPainter& painter, const QRectF& plot, const std::vector<std::string>& labels,
                       QFont font) {
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ColourOf(kOverRangeRed));
    const QFontMetricsF metrics(font, painter.device());
    // The labels start a third of the way down the plot and stack one and a half line heights
    // apart.
    double y = plot.top() + plot.height() / 3;
    for (const std::string& label : labels) {
        painter.drawText(QRectF(plot.left(), y, plot.width(), metrics.height()), Qt::AlignCenter,
                         QString::fromStdString(label));
        y += 1.5 * metrics.height();
    }
}

// Draws a vertical axis' ticks and labels at the plot's left or right edge, with its grid when asked.
void DrawVerticalAxis(QPainter& painter, const ChartGeometry& geometry, const ChartAxis& axis, AxisSide side,
                      const std::vector<double>& ticks, const Fonts& fonts, double scale, bool grid) {
    const QRectF& plot = geometry.Plot();
    const QFontMetricsF metrics(fonts.Labels, painter.device());
    const double tick = 4 * scale;
    for (double value : ticks) {
        const double y = geometry.Y(value, side);
        if (grid) {
            painter.setPen(QPen(kGridColour, scale, Qt::DotLine));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        painter.setPen(QPen(Qt::black, scale));
        painter.setFont(fonts.Labels);
        const QString text = TickText(value, axis.Kind);
        if (side == AxisSide::Left) {
            painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
            // A 1000-pixel-wide rectangle ending just left of the tick, aligned right, so a label
            // of any width ends 2·scale before the tick.
            painter.drawText(QRectF(plot.left() - tick - 2 * scale - 1000, y - metrics.height() / 2, 1000,
                                    metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, text);
        } else {
            painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + tick, y));
            painter.drawText(
                QRectF(plot.right() + tick + 2 * scale, y - metrics.height() / 2, 1000, metrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

void DrawVerticalTitle(QPainter& painter, const QRectF& band, const QString& title, const QFont& font,
                       const QColor& colour, bool left) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // Rotating about the band's centre swaps width and height, so the text rectangle uses the
    // band's height as its width; −90 reads bottom to top on the left, +90 top to bottom on the
    // right.
    painter.translate(band.center());
    painter.rotate(left ? -90 : 90);
    painter.drawText(QRectF(-band.height() / 2, -band.width() / 2, band.height(), band.width()),
                     Qt::AlignCenter, title);
    painter.restore();
}

}  // namespace

ChartView FullView(const Chart& chart) {
    // ShownRange receives the smallest positive value on each axis, available for placing a log
    // axis' lower end.
    return {ShownRange(chart.Left, SmallestPositive(chart, AxisSide::Left)),
            ShownRange(chart.Right, SmallestPositive(chart, AxisSide::Right)),
            ShownRange(chart.Bottom, SmallestPositive(chart, std::nullopt))};
}

ChartGeometry::ChartGeometry(const QRectF& plot, const ChartView& view, AxisKind leftKind, AxisKind rightKind,
                             AxisKind bottomKind)
    : plot_(plot), view_(view), left_(leftKind), right_(rightKind), bottom_(bottomKind) {}

double ChartGeometry::X(double value) const {
    // Example: plot left 50, width 400, share 0.25 gives x = 150.
    return plot_.left() + Share(value, view_.Bottom, bottom_) * plot_.width();
}

double ChartGeometry::Y(double value, AxisSide side) const {
    const bool left = side == AxisSide::Left;
    // Screen y grows downwards, so share 0 is the plot's bottom edge and share 1 its top.
    return plot_.bottom() -
           Share(value, left ? view_.Left : view_.Right, left ? left_ : right_) * plot_.height();
}

double ChartGeometry::XValue(double x) const {
    return ValueAt((x - plot_.left()) / plot_.width(), view_.Bottom, bottom_);
}

double ChartGeometry::YValue(double y, AxisSide side) const {
    const bool left = side == AxisSide::Left;
    return ValueAt((plot_.bottom() - y) / plot_.height(), left ? view_.Left : view_.Right,
                   left ? left_ : right_);
}

ChartView ChartGeometry::ViewOf(const QRectF& rect) const {
    // A rectangle's bottom gives the lower value and its top the higher, matching Y's inverted
    // direction.
    return {{YValue(rect.bottom(), AxisSide::Left), YValue(rect.top(), AxisSide::Left)},
            {YValue(rect.bottom(), AxisSide::Right), YValue(rect.top(), AxisSide::Right)},
            {XValue(rect.left()), XValue(rect.right())}};
}

ChartView ChartGeometry::Scaled(const QPointF& about, double factor) const {
    // The plot's corners are pushed away from or towards the point: factor 2 gives a view covering
    // twice the range (zoom out), 0.5 half of it (zoom in), with the point keeping its value.
    const QRectF rect(about + (plot_.topLeft() - about) * factor,
                      about + (plot_.bottomRight() - about) * factor);
    return ViewOf(rect);
}

ChartGeometry PaintChart(QPainter& painter, const QRectF& target, const Chart& chart,
                         const std::optional<ChartView>& zoom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, Qt::white);
    // 96 dpi gives 1, 192 dpi gives 2, so all fixed sizes are in 96-dpi pixels.
    const double scale = painter.device()->logicalDpiY() / 96.0;
    const Fonts fonts = ChartFonts();
    const QFontMetricsF titleMetrics(fonts.Title, painter.device()),
        axisMetrics(fonts.Axis, painter.device()), labelMetrics(fonts.Labels, painter.device());
    // Without a zoom, the axes show the chart's full ranges.
    const ChartView view = zoom.value_or(FullView(chart));
    const double margin = 8 * scale, tick = 4 * scale;
    const bool right = chart.Right.Visible;

    // The plot's height is known before the widths of the vertical axes' labels, which depend on the ticks.
    const double top = target.top() + margin + (chart.Title.empty() ? 0 : titleMetrics.height() + margin);
    // From the bottom: margin, bottom axis title, tick labels, tick marks, and a margin below the
    // plot.
    const double bottom =
        target.bottom() - margin - axisMetrics.height() - labelMetrics.height() - tick - margin;
    const int verticalTicks = VerticalTickCount(bottom - top, labelMetrics);
    const std::vector<double> leftTicks = AxisTicks(view.Left, chart.Left.Kind, verticalTicks);
    const std::vector<double> rightTicks =
        right ? AxisTicks(view.Right, chart.Right.Kind, verticalTicks) : std::vector<double>{};
    // The band for a vertical axis title: its rotated text is one line high, with a margin on each
    // side.
    const double leftBand = margin + axisMetrics.height() + margin;
    // The bottom axis' last label is centred on the plot's right edge and needs half its width there.
    const double labelWidth = labelMetrics.horizontalAdvance(
        chart.Bottom.Kind == AxisKind::Time ? QStringLiteral("000:00:00") : QStringLiteral("0000.00"));
    const double left =
        target.left() + leftBand + WidestTick(leftTicks, chart.Left.Kind, labelMetrics) + tick + 2 * scale;
    const double rightEdge =
        target.right() -
        (right ? leftBand + WidestTick(rightTicks, chart.Right.Kind, labelMetrics) + tick + 2 * scale
               : margin + labelWidth / 2);
    // At least one pixel wide and high, so Share and ValueAt never divide by zero.
    const QRectF plot(QPointF(left, top), QPointF(std::max(left + 1, rightEdge), std::max(top + 1, bottom)));
    const ChartGeometry geometry(plot, view, chart.Left.Kind, chart.Right.Kind, chart.Bottom.Kind);

    if (!chart.Title.empty()) {
        painter.setFont(fonts.Title);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(target.left(), target.top() + margin, target.width(), titleMetrics.height()),
                         Qt::AlignCenter, QString::fromStdString(chart.Title));
    }
    DrawVerticalAxis(painter, geometry, chart.Left, AxisSide::Left, leftTicks, fonts, scale, true);
    if (right)
        DrawVerticalAxis(painter, geometry, chart.Right, AxisSide::Right, rightTicks, fonts, scale, false);

    // Bottom ticks: as many labels as fit side by side.
    const int bottomCount = std::max(2, static_cast<int>(plot.width() / (1.5 * labelWidth)));
    painter.setFont(fonts.Labels);
    for (double value : AxisTicks(view.Bottom, chart.Bottom.Kind, bottomCount)) {
        const double x = geometry.X(value);
        painter.setPen(QPen(Qt::black, scale));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        // Twice the label width, centred on the tick, so labels wider than the sample still fit.
        painter.drawText(QRectF(x - labelWidth, plot.bottom() + tick, 2 * labelWidth, labelMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, TickText(value, chart.Bottom.Kind));
    }
    painter.setFont(fonts.Axis);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + tick + labelMetrics.height(), plot.width(), axisMetrics.height()),
        Qt::AlignCenter, QString::fromStdString(chart.Bottom.Title));
    DrawVerticalTitle(painter,
                      QRectF(target.left() + margin, plot.top(), axisMetrics.height(), plot.height()),
                      QString::fromStdString(chart.Left.Title), fonts.Axis, ColourOf(kSeriesGreen), true);
    if (right) {
        DrawVerticalTitle(painter,
                          QRectF(target.right() - margin - axisMetrics.height(), plot.top(),
                                 axisMetrics.height(), plot.height()),
                          QString::fromStdString(chart.Right.Title), fonts.Axis, ColourOf(kSeriesBlue),
                          false);
    }

    painter.save();
    // Clipping hides points that Share placed beyond the plot and keeps lines from crossing the
    // axes.
    painter.setClipRect(plot);
    for (const ChartSeries& series : chart.Series) {
        if (series.Visible && !series.Points.empty())
            DrawSeries(painter, geometry, series, scale);
    }
    painter.restore();
    // The frame is drawn after the series so that lines along the edges do not cover it.
    painter.setPen(QPen(Qt::black, scale));
    painter.drawRect(plot);
    if (chart.LegendVisible)
        DrawLegend(painter, geometry, chart, fonts.Labels, scale);
    // Drawn after the frame and legend so the warnings stay on top.
    DrawCorruptLabels(painter, plot, chart.CorruptLabels, fonts.Axis);
    painter.restore();
    // The caller gets the same mapping that drew the chart, for turning mouse positions into
    // values.
    return geometry;
}

}  // namespace veltro
