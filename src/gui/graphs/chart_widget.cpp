/*
 * Shows one chart and turns mouse, wheel and key input into zoom changes and pointer signals. The
 * chart is painted into picture_ only when pictureValid_ is false. That same paint also refreshes
 * geometry_, the pixel-to-value mapping that the cursor, pointer and zoom code read, so each
 * handler calls EnsurePicture first. Changes of chart, zoom or size go through Invalidate, and the
 * next paint drops the cursor and emits Repainted. PrintChart puts the same chart on a printer
 * page with the same PaintChart call.
 */
#include "gui/graphs/chart_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QWheelEvent>

#include "platform/texts.h"

namespace veltro {
namespace {

// A drag shorter than this is a click, not a zoom.
constexpr int kSmallestDrag = 4;
// One wheel step shows this share of the range.
constexpr double kWheelZoom = 0.8;
constexpr double kCursorCircleRadius = 5;

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    // Move events then arrive with no button held, so PointerInPlot follows the bare pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    band_ = new QRubberBand(QRubberBand::Rectangle, this);
    copy_ = new QAction(Tr("mmEditCopy_15"), this);
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &ChartWidget::CopyToClipboard);
    addAction(copy_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ChartWidget::SetChart(Chart chart) {
    chart_ = std::move(chart);
    zoom_.reset();
    Invalidate();
}

// Paints first if needed, so the geometry matches the picture now shown.
const ChartGeometry& ChartWidget::Geometry() {
    EnsurePicture();
    return geometry_;
}

void ChartWidget::RestoreView() {
    SetView(std::nullopt);
}

void ChartWidget::SetView(const std::optional<ChartView>& zoom) {
    zoom_ = zoom;
    Invalidate();
}

void ChartWidget::Invalidate() {
    // Only marks the picture stale; the repaint waits for the next paint event or Geometry call,
    // so several changes in a row paint once.
    pictureValid_ = false;
    update();
}

void ChartWidget::Refresh() {
    Invalidate();
}

void ChartWidget::EnsurePicture() {
    if (pictureValid_)
        return;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio, so the painter works in
    // widget coordinates: at ratio 2 a 400×300 widget gets an 800×600 pixmap.
    picture_ = QPixmap(size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    QPainter painter(&picture_);
    geometry_ = PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size())), chart_, zoom_);
    pictureValid_ = true;
    // A new picture has no cursor.
    cursor_.reset();
    emit Repainted();
}

void ChartWidget::SetCursor(const std::optional<ChartCursor>& cursor) {
    cursor_ = cursor;
    update();
}

QImage ChartWidget::ChartImage() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintChart(painter, QRectF(image.rect()), chart_, zoom_);
    return image;
}

void ChartWidget::CopyToClipboard() const {
    QApplication::clipboard()->setImage(ChartImage());
}

void ChartWidget::paintEvent(QPaintEvent*) {
    EnsurePicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (!cursor_)
        return;
    const QRectF& plot = geometry_.Plot();
    // The line is drawn only when this pixel column lies inside the plot; the circle below takes
    // its y from the right axis.
    const double x = geometry_.X(cursor_->X);
    painter.setPen(QPen(Qt::black, 1));
    if (x >= plot.left() && x <= plot.right())
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    if (cursor_->Circle) {
        const QPointF centre(geometry_.X(cursor_->Circle->x()),
                             geometry_.Y(cursor_->Circle->y(), AxisSide::Right));
        if (plot.contains(centre)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawEllipse(centre, kCursorCircleRadius, kCursorCircleRadius);
        }
    }
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Invalidate();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragStart_ = event->position().toPoint();
    band_->setGeometry(QRect(*dragStart_, QSize()));
    band_->show();
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (dragStart_) {
        band_->setGeometry(QRect(*dragStart_, at.toPoint()).normalized());
        return;
    }
    EnsurePicture();
    if (geometry_.Plot().contains(at))
        emit PointerInPlot(geometry_.XValue(at.x()), geometry_.YValue(at.y(), AxisSide::Left));
    else
        emit PointerLeftPlot();
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragStart_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    band_->hide();
    const QPoint start = *dragStart_, end = event->position().toPoint();
    // Cleared before any return, so a click or an ignored drag also ends the drag.
    dragStart_.reset();
    const QPoint drag = end - start;
    // A drag under 4 pixels both ways is a click: 3×2 does nothing, while 2×20 goes on.
    if (std::abs(drag.x()) < kSmallestDrag && std::abs(drag.y()) < kSmallestDrag)
        return;
    EnsurePicture();
    // Right-down zooms to the part of the rectangle inside the plot, left-up restores the full
    // view, and mixed directions such as right-up do nothing.
    if (drag.x() > 0 && drag.y() > 0) {
        const QRectF rect = QRectF(start, end).intersected(geometry_.Plot());
        if (!rect.isEmpty())
            SetView(geometry_.ViewOf(rect));
    } else if (drag.x() < 0 && drag.y() < 0) {
        RestoreView();
    }
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent*) {
    RestoreView();
}

void ChartWidget::wheelEvent(QWheelEvent* event) {
    EnsurePicture();
    const QPointF at = event->position();
    // A notch is 120 units, and smaller deltas round to zero and are ignored. One notch forward
    // scales by 0.8, two by 0.64, and one back by 1.25.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0 || !geometry_.Plot().contains(at))
        return;
    SetView(geometry_.Scaled(at, std::pow(kWheelZoom, steps)));
}

void ChartWidget::keyPressEvent(QKeyEvent* event) {
    // Escape is taken only while zoomed; otherwise the key goes on to the base class and so up to
    // the parent.
    if (event->key() == Qt::Key_Escape && zoom_) {
        RestoreView();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit PointerLeftPlot();
}

bool PrintChart(QWidget* parent, const Chart& chart, const std::optional<ChartView>& zoom) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter(&printer);
    PaintChart(painter, QRectF(0, 0, printer.width() - 1, printer.height() - 1), chart, zoom);
    return true;
}

}  // namespace veltro
