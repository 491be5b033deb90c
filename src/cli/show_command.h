#pragma once

#include <QStringList>

#include "cli/project_commands.h"

namespace veltro::cli {

// show FILE [--item ID] [--level full|medium|low] [--sub] [--width N]: the results table of an item (the
// root by default) as copying all its rows and both columns gives it, inspection texts wrapped to N
// characters (80 by default).
int ShowCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
