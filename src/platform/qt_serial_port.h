#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/link/ports/port_settings.h"
#include "core/link/wire/serial_port.h"

class QSerialPort;

namespace veltro {

// The serial port of a session over QSerialPort: 8 data bits, no parity, 1 stop bit, no flow control, DTR
// on, RTS off. Created and used on the session's own thread. `portName` is a name from the port list
// (COMn on Windows, ttyUSB0 … elsewhere) or a typed device path (the simulator's pseudo-terminal).
class QtSerialPort final : public SerialPort {
  public:
    QtSerialPort(QString portName, int baudRate);
    ~QtSerialPort() override;

    bool Open(std::string& reason) override;
    void Close() override;
    bool IsOpen() const override;
    void PurgeInput() override;
    void PurgeInputOutput() override;
    void Write(std::span<const uint8_t> bytes) override;
    std::size_t BufferedCount() override;
    std::vector<uint8_t> Read(std::size_t count) override;
    std::vector<uint8_t> ReadAll() override;
    int BaudRate() const override { return baudRate_; }

  private:
    QString portName_;
    int baudRate_;
    std::unique_ptr<QSerialPort> port_;
};

// A serial port the system offers: its name as the port box shows it and stores it, and the description of
// the adapter where the system knows one ("USB-Serial Controller").
struct SerialPortEntry {
    QString Name;
    QString Description;
};

// The serial ports of the system as it lists them (the port window puts them in order and drops repeats).
std::vector<SerialPortEntry> AvailableSerialPorts();

// The system's serial port of the settings.
std::unique_ptr<SerialPort> MakeSystemSerialPort(const PortSettings& settings);
// The system's serial ports with their adapters' descriptions, in the order the system gives them.
std::vector<SerialPortName> SystemSerialPorts();

}  // namespace veltro
