/*
 * Writes bytes through QSaveFile, which replaces the target only on commit, and returns the
 * device's error text on any failure.
 */
#include "platform/save_file.h"

#include <QSaveFile>

namespace veltro {

std::optional<QString> SaveFileBytes(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.commit())
        return std::nullopt;
    return file.errorString();
}

}  // namespace veltro
