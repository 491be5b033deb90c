#pragma once

#include <QString>
#include <filesystem>

namespace veltro {

// A path of the user's file system as the core's std::filesystem sees it.
inline std::filesystem::path ToFsPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

}  // namespace veltro
