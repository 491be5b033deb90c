#include "platform/qt_serial_port.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#include "platform/port_open_failure.h"

namespace veltro {
namespace {

// How long `BufferedCount` waits for bytes when none are waiting. The link polls in tight loops; the short
// wait both takes in what arrives (the session thread has no event loop) and keeps a poll from spinning.
constexpr int kPollWaitMs = 2;
// How long a write may take to leave; the instruments' commands are a few bytes.
constexpr int kWriteTimeoutMs = 1000;

// A typed device path is opened by its target: the lock file that keeps other programs off the port is
// named after the device, so a port held under one name (a link under /dev/serial/by-id) is also held under
// any other.
QString DeviceOf(const QString& portName) {
    if (!portName.contains('/'))
        return portName;
    const QString target = QFileInfo(portName).canonicalFilePath();
    return target.isEmpty() ? portName : target;
}

std::vector<uint8_t> Bytes(const QByteArray& data) {
    return std::vector<uint8_t>(data.begin(), data.end());
}

}  // namespace

QtSerialPort::QtSerialPort(QString portName, int baudRate)
    : portName_(std::move(portName)), baudRate_(baudRate), port_(std::make_unique<QSerialPort>()) {}

QtSerialPort::~QtSerialPort() = default;

bool QtSerialPort::Open(std::string& reason) {
    if (port_->isOpen())
        return true;
    port_->setPortName(DeviceOf(portName_));
    port_->setBaudRate(baudRate_);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Graph records and binary downloads arrive in long bursts; nothing is ever dropped for lack of room.
    port_->setReadBufferSize(0);
    if (!port_->open(QIODevice::ReadWrite)) {
        reason = PortOpenFailureReason(port_->error(), DeviceAccessOf(portName_), port_->errorString());
        port_->clearError();
        return false;
    }
    // Some interface cables take their supply from DTR; RTS stays off. A pseudo-terminal (the simulated
    // instrument) has no modem lines and refuses both, which does not matter to the link.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(false);
    port_->clearError();
    return true;
}

void QtSerialPort::Close() {
    if (port_->isOpen())
        port_->close();
}

bool QtSerialPort::IsOpen() const {
    return port_->isOpen();
}

void QtSerialPort::PurgeInput() {
    if (port_->isOpen())
        port_->clear(QSerialPort::Input);
}

void QtSerialPort::PurgeInputOutput() {
    if (port_->isOpen())
        port_->clear(QSerialPort::AllDirections);
}

void QtSerialPort::Write(std::span<const uint8_t> bytes) {
    if (!port_->isOpen())
        return;
    port_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Without an event loop the bytes leave only while someone waits for them.
    while (port_->bytesToWrite() > 0 && port_->waitForBytesWritten(kWriteTimeoutMs)) {
    }
}

std::size_t QtSerialPort::BufferedCount() {
    if (!port_->isOpen())
        return 0;
    // Take in what has arrived since the last look: a block read waits for its count to grow.
    port_->waitForReadyRead(port_->bytesAvailable() > 0 ? 0 : kPollWaitMs);
    return static_cast<std::size_t>(port_->bytesAvailable());
}

std::vector<uint8_t> QtSerialPort::Read(std::size_t count) {
    if (!port_->isOpen())
        return {};
    return Bytes(port_->read(static_cast<qint64>(count)));
}

std::vector<uint8_t> QtSerialPort::ReadAll() {
    if (!port_->isOpen())
        return {};
    return Bytes(port_->readAll());
}

std::vector<SerialPortEntry> AvailableSerialPorts() {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({info.portName(), info.description()});
    return ports;
}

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
