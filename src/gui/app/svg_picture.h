#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace veltro {

// A picture of the program folder's SVG files, drawn at the given size; an
// empty pixmap when the file is missing or unreadable.
QPixmap SvgPicture(const QString& path, QSize size);
QIcon SvgIcon(const QString& path);

}  // namespace veltro
