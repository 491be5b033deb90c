/*
 * Loads SVG symbols lazily by name from one folder and caches each outcome, failures included.
 * WidthAt and Draw both go through Renderer, so a name's file is opened at most once for the
 * object's life.
 */
#include "paint/symbol_pictures.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace veltro {

SymbolPictures::SymbolPictures(QString folder) : folder_(std::move(folder)) {}

SymbolPictures::~SymbolPictures() = default;

QSvgRenderer* SymbolPictures::Renderer(const QString& name) {
    auto found = cache_.find(name);
    if (found == cache_.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(QDir(folder_).filePath(name + ".svg"));
        // An invalid or missing file is cached as a null pointer, so later lookups of that name
        // return null without reading the disk again.
        if (!renderer->isValid())
            renderer.reset();
        found = cache_.insert(name, renderer);
    }
    return found->get();
}

double SymbolPictures::WidthAt(const QString& name, double height) {
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer)
        return 0;
    const QSizeF size = renderer->viewBoxF().size();
    // A view box without height gives no proportion, so the picture is sized square.
    if (size.height() <= 0)
        return height;
    // A 40 by 20 view box drawn 10 high comes out 10*40/20 = 20 wide.
    return height * size.width() / size.height();
}

double SymbolPictures::Draw(QPainter& painter, const QString& name, QPointF topLeft, double height) {
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer)
        return 0;
    const double width = WidthAt(name, height);
    renderer->render(&painter, QRectF(topLeft, QSizeF(width, height)));
    return width;
}

}  // namespace veltro
