#pragma once

#include <QStringList>

#include "cli/project_commands.h"

namespace veltro::cli {

// instrument-data --port P [--baud B] [--model KEY] [--set-clock] [--set-user-data TEXT] [--json]: reads the
// identity of the instrument on port P as the instrument data window's Receive does and prints it; with
// --set-clock and --set-user-data writes the clock and the user data first, as Send does once the
// instrument is known to be the model. The service writes are not offered here.
int InstrumentDataCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
