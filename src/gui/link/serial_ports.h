#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/link/ports/port_search.h"
#include "core/link/ports/port_settings.h"
#include "core/link/wire/serial_port.h"
#include "platform/qt_serial_port.h"

namespace veltro {

// The serial ports the system offers, as the port window lists them.
using SerialPortLister = std::function<std::vector<SerialPortName>()>;

}  // namespace veltro
