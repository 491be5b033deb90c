/*
 * Explains a failed serial-port open. Outside Windows, DeviceAccessOf checks whether the device
 * file may be read and written and which group owns it. PortOpenFailureReason then turns the
 * QSerialPort error and that access into a translated message with the system's text appended. On
 * Windows the access keeps its defaults, so a permission error always reads as a port in use.
 */
#include "platform/port_open_failure.h"

#include <QFile>

#include "core/base/language.h"

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltro {

PortDeviceAccess DeviceAccessOf(const QString& portName) {
    PortDeviceAccess access;
#ifdef Q_OS_WIN
    Q_UNUSED(portName);
#else
    // A bare name such as ttyUSB0 becomes /dev/ttyUSB0, while a name containing a slash is used as
    // the path itself.
    const QString location = portName.contains('/') ? portName : QStringLiteral("/dev/") + portName;
    const QByteArray path = QFile::encodeName(location);
    // access() tests read and write rights together; a device file that does not exist also leaves
    // MayOpen false.
    access.MayOpen = ::access(path.constData(), R_OK | W_OK) == 0;
    struct stat status {};
    // When stat or the group lookup fails, Group stays empty, and the message then carries no
    // join-the-group advice.
    if (::stat(path.constData(), &status) == 0) {
        if (const group* owner = ::getgrgid(status.st_gid))
            access.Group = QString::fromLocal8Bit(owner->gr_name);
    }
#endif
    return access;
}

std::string PortOpenFailureReason(QSerialPort::SerialPortError error, const PortDeviceAccess& access,
                                  const QString& systemText) {
    std::string words;
    std::string advice;
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            words = LangText("msgPortNotFound_35");
            break;
        case QSerialPort::PermissionError:
            // QSerialPort reports a device the user may not open and a device that another program holds
            // (or has locked) with the same error; the device's own permissions tell the two apart.
            if (access.MayOpen) {
                words = LangText("msgPortInUse_35");
            } else {
                words = LangText("msgPortNoPermission_35");
                if (!access.Group.isEmpty())
                    advice = LangText("msgPortJoinGroup_35") + " " + access.Group.toStdString() + "\n" +
                             LangText("msgPortLogInAgain_35");
            }
            break;
        case QSerialPort::OpenError:
            words = LangText("msgPortAlreadyOpen_35");
            break;
        case QSerialPort::ResourceError:
            words = LangText("msgPortNotAvailable_35");
            break;
        case QSerialPort::UnsupportedOperationError:
            words = LangText("msgPortSettingsRefused_35");
            break;
        // Other errors add no translated words, so the reason is the system's text alone.
        default:
            break;
    }
    const std::string system = systemText.toStdString();
    // No words gives the system text; no system text gives the words; with both, the result reads
    // as words followed by the system text in parentheses.
    std::string reason = words.empty() ? system : system.empty() ? words : words + " (" + system + ")";
    if (!advice.empty())
        reason += "\n" + advice;
    return reason;
}

}  // namespace veltro
