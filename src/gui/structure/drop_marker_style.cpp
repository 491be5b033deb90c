/*
 * Replaces only the item-view drop indicator and hands every other primitive to the proxied style,
 * which is built from the application's current style name so the rest of the widget looks
 * unchanged. The pen colour comes from colour_, which SetReorder switches.
 */
#include "gui/structure/drop_marker_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace veltro {

DropMarkerStyle::DropMarkerStyle() : QProxyStyle(QApplication::style()->name()) {}

void DropMarkerStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (element != PE_IndicatorItemViewItemDrop) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setPen(QPen(colour_, 2));
    // A zero-height rectangle marks a position between rows, so it becomes a line; any other
    // rectangle outlines the row under the mouse, shrunk by one pixel so the right and bottom
    // edges stay inside it.
    if (option->rect.height() == 0) {
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
    } else {
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

}  // namespace veltro
