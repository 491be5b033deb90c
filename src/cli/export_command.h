#pragma once

#include <QStringList>

#include "cli/project_commands.h"

namespace veltro::cli {

// export FILE [--item ID] [--sub] [--delimiter tab|semicolon] [--eol crlf|cr|lf] --out OUT: the results of
// the selected item (the root by default) as the export file the program writes.
int ExportCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
