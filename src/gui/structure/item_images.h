#pragma once

#include <QIcon>
#include <QString>

namespace veltro {

// The tree pictures by image index: one picture per item kind and the two
// attachment markers. Index −1 and unknown indices have no picture.
class ItemImages {
  public:
    explicit ItemImages(const QString& imageFolder);
    QIcon Image(int imageIndex) const;
    // The attachment marker in front of the kind's picture.
    QIcon ImageWithMarker(int markerIndex, int imageIndex) const;
    // The file name (without folder) of an index, empty when it has none.
    static QString FileName(int imageIndex);

  private:
    QString folder_;
};

}  // namespace veltro
