/*
 * Maps tree image indices to SVG files in an "items" subfolder and loads them as icons. A lookup
 * goes from index to file name through a fixed table, then to a cached icon. Combined icons put a
 * marker picture and a kind picture side by side in one 32×16 pixmap. Both caches are
 * function-level statics, so every ItemImages object shares them and the keys include the folder.
 */
#include "gui/structure/item_images.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace veltro {
namespace {

struct ImageFile {
    int Index;
    const char* Name;
};

// Pairs an image index with a file stem; the entries are not sorted by index, so lookups scan the
// whole table.
constexpr std::array<ImageFile, 36> kImageFiles = {{
    {9, "object"},
    {10, "board"},
    {11, "lightning_rod"},
    {12, "mpe"},
    {13, "fuse"},
    {14, "rcd"},
    {15, "electrode"},
    {16, "connection_el"},
    {17, "connection_mpe"},
    {18, "earthing"},
    {19, "floor"},
    {20, "room"},
    {21, "table"},
    {22, "undefined"},
    {23, "measurement"},
    {62, "measurement_curve"},
    {71, "connection"},
    {72, "inverter"},
    {73, "panel"},
    {74, "string"},
    {42, "earthing_conductor"},
    {43, "equipotential_bonding"},
    {44, "water_service"},
    {45, "oil_service"},
    {46, "lightning_protection"},
    {47, "gas_service"},
    {48, "structural_steel"},
    {49, "other_service"},
    {50, "earth_electrode"},
    {55, "sub_board"},
    {85, "evse"},
    {86, "level1_group"},
    {87, "level2_group"},
    {88, "level3_group"},
    {76, "attachments"},
    {77, "no_attachments"},
}};

}  // namespace

ItemImages::ItemImages(const QString& imageFolder) : folder_(imageFolder + "/items/") {}

// Linear search returning the first match; an index with no entry, such as −1, gives an empty
// name, which Image treats as no picture.
QString ItemImages::FileName(int imageIndex) {
    for (const ImageFile& file : kImageFiles) {
        if (file.Index == imageIndex)
            return QString::fromLatin1(file.Name) + ".svg";
    }
    return {};
}

QIcon ItemImages::Image(int imageIndex) const {
    // Keyed by full path, so two objects with different folders never share an entry.
    static QHash<QString, QIcon> cache;
    const QString name = FileName(imageIndex);
    if (name.isEmpty())
        return {};
    const QString path = folder_ + name;
    auto found = cache.find(path);
    if (found == cache.end())
        found = cache.insert(path, QFileInfo::exists(path) ? QIcon(path) : QIcon());
    return *found;
}

QIcon ItemImages::ImageWithMarker(int markerIndex, int imageIndex) const {
    static QHash<QString, QIcon> cache;
    // The key holds both indices and the folder, so marker 76 before picture 10 and marker 77
    // before picture 10 are separate entries.
    const QString key = folder_ + QString::number(markerIndex) + "/" + QString::number(imageIndex);
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    constexpr int kSize = 16;
    // Twice as wide as tall: the marker fills the left 16×16 square and the kind picture the right
    // one, on a transparent background.
    QPixmap pixmap(2 * kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Image(markerIndex).paint(&painter, QRect(0, 0, kSize, kSize));
    Image(imageIndex).paint(&painter, QRect(kSize, 0, kSize, kSize));
    painter.end();
    return *cache.insert(key, QIcon(pixmap));
}

}  // namespace veltro
