#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/link/ports/port_search.h"
#include "core/link/ports/port_settings.h"
#include "core/link/wire/serial_port.h"

namespace veltro {

// The serial ports the system offers, as the port window lists them.
using SerialPortLister = std::function<std::vector<SerialPortName>()>;

// The system's serial port of the settings.
std::unique_ptr<SerialPort> MakeSystemSerialPort(const PortSettings& settings);
// The system's serial ports with their adapters' descriptions, in the order the system gives them.
std::vector<SerialPortName> SystemSerialPorts();

}  // namespace veltro
