#include "platform/qt_serial_port.h"

#include <QFile>
#include <QSerialPort>
#include <QSerialPortInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace veltro {
namespace {

// How long `BufferedCount` waits for bytes when none are waiting. The link polls in tight loops; the short
// wait both takes in what arrives (the session thread has no event loop) and keeps a poll from spinning.
constexpr int kPollWaitMs = 2;
// How long a write may take to leave; the instruments' commands are a few bytes.
constexpr int kWriteTimeoutMs = 1000;

// QSerialPort reports a device the user may not open and a device that another program holds (or has
// locked) with the same error; the device's own permissions tell the two apart where the port is a device
// file. A Windows COM port has no such permissions: there "access denied" means that the port is in use.
bool MayOpenDevice(const QString& portName) {
#ifdef Q_OS_WIN
    Q_UNUSED(portName);
    return true;
#else
    const QString location = portName.contains('/') ? portName : QStringLiteral("/dev/") + portName;
    return ::access(QFile::encodeName(location).constData(), R_OK | W_OK) == 0;
#endif
}

// Why the port did not open, in plain words, followed by the system's own text.
std::string OpenFailureReason(const QSerialPort& port, const QString& portName) {
    QString words;
    switch (port.error()) {
        case QSerialPort::DeviceNotFoundError:
            words = QStringLiteral("No such port");
            break;
        case QSerialPort::PermissionError:
            words = MayOpenDevice(portName) ? QStringLiteral("The port is in use by another program")
                                            : QStringLiteral("No permission on the device");
            break;
        case QSerialPort::OpenError:
            words = QStringLiteral("The port is already open");
            break;
        case QSerialPort::ResourceError:
            words = QStringLiteral("The device is not available");
            break;
        case QSerialPort::UnsupportedOperationError:
            words = QStringLiteral("The device does not accept the port settings");
            break;
        default:
            break;
    }
    const QString system = port.errorString();
    if (words.isEmpty())
        return system.toStdString();
    return (system.isEmpty() ? words : words + QStringLiteral(" (") + system + QStringLiteral(")"))
        .toStdString();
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
    port_->setPortName(portName_);
    port_->setBaudRate(baudRate_);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Graph records and binary downloads arrive in long bursts; nothing is ever dropped for lack of room.
    port_->setReadBufferSize(0);
    if (!port_->open(QIODevice::ReadWrite)) {
        reason = OpenFailureReason(*port_, portName_);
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

}  // namespace veltro
