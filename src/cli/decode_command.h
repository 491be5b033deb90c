#pragma once

#include <QStringList>

namespace veltro::cli {

// decode RECORD [--protver N] [--edition KEY] [--json]: the function, verdict,
// unknown-function flag and every decoded quantity of one result record.
int DecodeCommand(const QStringList& arguments);

}  // namespace veltro::cli
