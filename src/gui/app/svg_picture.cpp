/*
 * Renders SVG files into pixmaps and icons, giving empty ones when a file is absent.
 */
#include "gui/app/svg_picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace veltro {

QPixmap SvgPicture(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    // A new pixmap's pixels are undefined, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon SvgIcon(const QString& path) {
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace veltro
