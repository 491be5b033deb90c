#pragma once

#include <QHash>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace veltro {

// The symbol pictures of "#S" markup: the SVG files <folder>/<name>.svg,
// read once per name and drawn as vectors, so the screen and the printer get
// the same sharp drawing at any size.
class SymbolPictures {
  public:
    explicit SymbolPictures(QString folder);
    ~SymbolPictures();
    SymbolPictures(const SymbolPictures&) = delete;
    SymbolPictures& operator=(const SymbolPictures&) = delete;

    // The width of the picture drawn `height` pixels high, keeping its
    // proportion; 0 when there is no such picture.
    double WidthAt(const QString& name, double height);
    // Draws the picture with its top-left corner at `topLeft`, `height`
    // pixels high; returns the width drawn (0 when there is no picture).
    double Draw(QPainter& painter, const QString& name, QPointF topLeft, double height);

  private:
    QSvgRenderer* Renderer(const QString& name);

    QString folder_;
    // A null entry remembers a missing or unreadable file.
    QHash<QString, std::shared_ptr<QSvgRenderer>> cache_;
};

}  // namespace veltro
