#pragma once

#include <QColor>
#include <QProxyStyle>

namespace veltro {

// Draws a tree's drop marker in the colour of the drag mode: blue while items
// are reordered among siblings, green while they are moved under another item.
class DropMarkerStyle : public QProxyStyle {
    Q_OBJECT
  public:
    DropMarkerStyle();
    void SetReorder(bool reorder) { colour_ = reorder ? QColor(Qt::blue) : QColor(0, 128, 0); }
    QColor Colour() const { return colour_; }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

  private:
    QColor colour_{0, 128, 0};
};

}  // namespace veltro
