#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace veltro {

// Writes `bytes` as the file `path`: beside the target first, replacing it only when complete, so a failed
// write leaves neither a cut-off file nor a destroyed earlier one. Returns the system's reason when the file
// cannot be written.
std::optional<QString> SaveFileBytes(const QString& path, std::string_view bytes);

}  // namespace veltro
