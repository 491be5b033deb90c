#pragma once

#include <QSerialPort>
#include <QString>
#include <string>

namespace veltro {

// What the system tells about a device the port is opened on.
struct PortDeviceAccess {
    // The user may read and write the device file (always so for a Windows COM port, which has no such
    // permissions: there "access denied" means that another program holds the port).
    bool MayOpen = true;
    // The group that owns the device file ("dialout" for most serial adapters on Linux); empty when unknown.
    QString Group;
};

// The device behind a port name: a device path as typed, or a name of the port list under /dev.
PortDeviceAccess DeviceAccessOf(const QString& portName);

// Why the port did not open, in the user's language, followed by the system's own text. A device the user
// may not open adds what to do about it: join the group that owns the device and log in again.
std::string PortOpenFailureReason(QSerialPort::SerialPortError error, const PortDeviceAccess& access,
                                  const QString& systemText);

}  // namespace veltro
