#pragma once

#include <QStringList>

#include "core/base/settings_store.h"

namespace veltro::cli {

// ports [--search] [--port P]… [--baud B] [--model KEY] [--json]: the system's serial ports in the port
// window's order with their descriptions, and the stored choice; --search looks for an instrument, on the
// --port ports only when given, and adds where it answered. The settings are only read.
int PortsCommand(const SettingsStore& settings, const QStringList& arguments);

}  // namespace veltro::cli
