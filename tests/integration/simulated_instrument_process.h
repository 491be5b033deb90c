#pragma once

// veltro-sim as the other end of a pseudo-terminal for the tests that talk to it through the real serial
// port adapter.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace veltro::testing {

// Generous limits for the other process: starting (under the sanitizers) and writing its log.
inline constexpr int kSimProcessWaitMs = 20000;

// veltro-sim with an instrument file, its device reached through a symbolic link and a command log.
class SimulatedInstrumentProcess {
  public:
    explicit SimulatedInstrumentProcess(const QString& instrumentFile, const QStringList& options = {}) {
        linkPath_ = dir_.filePath("instrument");
        logPath_ = dir_.filePath("commands.log");
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(
            VELTRO_SIM,
            QStringList{"--instrument", instrumentFile, "--link", linkPath_, "--log", logPath_} + options);
        while (!process_.canReadLine() && process_.waitForReadyRead(kSimProcessWaitMs)) {
        }
        devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimulatedInstrumentProcess() { Stop(); }
    SimulatedInstrumentProcess(const SimulatedInstrumentProcess&) = delete;
    SimulatedInstrumentProcess& operator=(const SimulatedInstrumentProcess&) = delete;

    // The device path the simulator printed; empty when it did not start.
    const QString& DevicePath() const { return devicePath_; }
    const QString& LinkPath() const { return linkPath_; }
    // The commands it heard so far, as the log writes them ("MRD\r" as the text "MRD\\r").
    QStringList Heard() const {
        QFile log(logPath_);
        QStringList commands;
        if (!log.open(QIODevice::ReadOnly))
            return commands;
        // Each line: date, time to the millisecond, two blanks, the command.
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (!line.isEmpty())
                commands << QString::fromLatin1(line.mid(25));
        }
        return commands;
    }
    // Stops it with SIGTERM; true when it ended on its own with status 0.
    bool Stop() {
        if (process_.state() == QProcess::NotRunning)
            return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
        process_.terminate();
        return process_.waitForFinished(kSimProcessWaitMs) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

  private:
    QTemporaryDir dir_;
    QString linkPath_;
    QString logPath_;
    QString devicePath_;
    QProcess process_;
};

}  // namespace veltro::testing
