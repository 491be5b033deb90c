#pragma once

#include <QStringList>

#include "cli/project_commands.h"

namespace veltro::cli {

// graph FILE --item ID [--png OUT.png] [--width W --height H] [--pdf OUT.pdf] [--table] [--json]: the graph
// window's charts of an item drawn without a window (a PV item's current chart above its power chart), as
// a picture of W × H pixels (1000 × 600 by default) and as a landscape PDF page; --table prints the
// measurement table's rows tab-separated, --json each chart's plot rectangle, axis ranges and titles.
// Needs a QGuiApplication.
int GraphCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
