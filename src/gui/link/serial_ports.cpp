/*
 * Links the core port types to the Qt serial port: it makes a port for the given name and baud
 * rate, and copies the system's port list into plain name and description strings.
 */
#include "gui/link/serial_ports.h"

#include "platform/qt_serial_port.h"

namespace veltro {

std::unique_ptr<SerialPort> MakeSystemSerialPort(const PortSettings& settings) {
    return std::make_unique<QtSerialPort>(QString::fromStdString(settings.PortName), settings.BaudRate);
}

std::vector<SerialPortName> SystemSerialPorts() {
    std::vector<SerialPortName> ports;
    for (const SerialPortEntry& entry : AvailableSerialPorts())
        ports.push_back({entry.Name.toStdString(), entry.Description.toStdString()});
    return ports;
}

}  // namespace veltro
