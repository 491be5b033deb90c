// The record-by-record download of 2 000 stored measurements from a simulated KT 850 over a
// pseudo-terminal at 115 200 baud, through the real serial port adapter and the steady clock. The wall time
// of the whole session is set next to what the line itself needs: every byte that crossed it in either
// direction at ten bit times (8 data bits, start and stop bit), plus the pauses the session makes on
// purpose; the ratio above 1 is the program's own overhead on the link. Where the time of a record goes
// (waiting for the reply, reading it, preparing the next request) is reported beside it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_main.h"
#include "core/link/download/r1/r1_session.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/link_numbers.h"
#include "core/link/wire/serial_link.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"

namespace veltro {
namespace {

constexpr int kRecords = 2000;
constexpr int kBaudRate = 115200;
constexpr double kBitsPerByte = 10;

// The pauses of a download that leave the line idle: 200 ms before the handshake, 1000 ms after it for the
// instrument's last answers to drain, 500 ms for the instrument to settle after its identity.
constexpr std::chrono::milliseconds kSessionPauses{200 + 1000 + 500};

// Starting the simulator and writing its device path.
constexpr int kProcessWaitMs = 20000;

// Result records in the instrument's own function codes, one per stored measurement in turn: voltage, line
// impedance, loop impedance with its fuse, an RCD sequence and insulation resistance.
const std::vector<std::string> kResultRecords = {
    "F;1;0;0;0;0;231;230;1;50.0",
    "F;2;0;0;gG;16;0.4;580;0.39;590;;;",
    "F;3;1;0;gG;16;0.4;580;0.42;550;0.40;0.12",
    "F;4;3;0;30m;#S318#S316;50;25m;27m;12m;14m;-;-;18m;20m;1.2",
    "F;5;0;0;500;1.00;>199.9;>199.9;>199.9;512",
};

// A line as the instrument sends it, its CRC-16/X-25 after ";!".
std::string Checked(const std::string& payload) {
    char checksum[8];
    std::snprintf(checksum, sizeof checksum, ";!%04X", Crc16X25(payload));
    return payload + checksum;
}

std::string ThreeDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// A KT 850 with its identity and `kRecords` measurements: two on every fuse, twenty fuses on a block, ten
// blocks in an object. It answers the handshake at once (no busy notices), so the session's time is the
// line's and the program's alone.
QByteArray InstrumentFile() {
    std::string file =
        "[Instrument]\nFamily=A\nModel=KT 850\nLineEnd=CR\n"
        "[Reply MRD\\r]\nLine=SER\n"
        "[Reply MWH\\r]\nLine=01.52\nLine=02.KT 850\nLine=03.KT 850\nLine=04.1.12\nLine=05.2.1-E\n"
        "Line=06.\nLine=07.21430017\nLine=08.Elektro Novak_Industrijska 12_Kranj\n"
        "Line=09.Periodic inspection\nLine=10.1.3\nLine=11.12.03.2026\nLine=12.3\nLine=SER\n"
        "[Reply MNU\\r]\nLine=" +
        std::to_string(kRecords) + "\nLine=SER\n";
    for (int record = 0; record < kRecords; ++record) {
        const int object = record / 400 + 1;
        const int block = record / 40 % 10 + 1;
        const int fuse = record / 2 % 20 + 1;
        const int minutes = record % (24 * 60);
        char date[40];
        std::snprintf(date, sizeof date, "D;12;03;2026;%02d;%02d;00;", minutes / 60, minutes % 60);
        file += "[Reply MR1;" + std::to_string(record + 1) + "\\r]\n";
        file += "Line=" +
                Checked("P;" + ThreeDigits(object) + ";" + ThreeDigits(block) + ";" + ThreeDigits(fuse) +
                        ";01;03;05;") +
                "\n";
        file += "Line=" + Checked(date) + "\n";
        file += "Line=" + Checked(kResultRecords[record % kResultRecords.size()]) + "\n";
    }
    return QByteArray::fromStdString(file);
}

// veltro-sim playing the instrument of a file, paced at the benchmark's baud rate.
class SimulatedInstrumentProcess {
  public:
    explicit SimulatedInstrumentProcess(const QString& instrumentFile) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(VELTRO_SIM, {"--instrument", instrumentFile, "--baud", QString::number(kBaudRate)});
        while (!process_.canReadLine() && process_.waitForReadyRead(kProcessWaitMs)) {
        }
        devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimulatedInstrumentProcess() {
        process_.terminate();
        process_.waitForFinished(kProcessWaitMs);
    }

    // Empty when the simulator did not start.
    const QString& DevicePath() const { return devicePath_; }

  private:
    QProcess process_;
    QString devicePath_;
};

using SteadyTime = std::chrono::steady_clock::time_point;

// One request and the reply bytes read before the next request.
struct Exchange {
    std::string Request;
    SteadyTime Sent;
    SteadyTime FirstByte;
    SteadyTime LastByte;
    std::size_t ReplyBytes = 0;
};

// The serial port adapter, counting the bytes that cross it in each direction and noting when each
// request left and when its reply came in.
class RecordingPort final : public SerialPort {
  public:
    explicit RecordingPort(SerialPort& port) : port_(port) {}

    bool Open(std::string& reason) override { return port_.Open(reason); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    void PurgeInput() override { port_.PurgeInput(); }
    void PurgeInputOutput() override { port_.PurgeInputOutput(); }
    void Write(std::span<const uint8_t> bytes) override {
        sent_ += bytes.size();
        Exchange& exchange = exchanges_.emplace_back();
        exchange.Request.assign(bytes.begin(), bytes.end());
        exchange.Sent = std::chrono::steady_clock::now();
        port_.Write(bytes);
    }
    std::size_t BufferedCount() override { return port_.BufferedCount(); }
    std::vector<uint8_t> Read(std::size_t count) override { return Received(port_.Read(count)); }
    std::vector<uint8_t> ReadAll() override { return Received(port_.ReadAll()); }
    int BaudRate() const override { return port_.BaudRate(); }

    std::size_t Sent() const { return sent_; }
    std::size_t ReceivedCount() const { return received_; }
    const std::vector<Exchange>& Exchanges() const { return exchanges_; }

  private:
    std::vector<uint8_t> Received(std::vector<uint8_t> bytes) {
        received_ += bytes.size();
        if (!bytes.empty() && !exchanges_.empty()) {
            Exchange& exchange = exchanges_.back();
            exchange.LastByte = std::chrono::steady_clock::now();
            if (exchange.ReplyBytes == 0)
                exchange.FirstByte = exchange.LastByte;
            exchange.ReplyBytes += bytes.size();
        }
        return bytes;
    }

    SerialPort& port_;
    std::size_t sent_ = 0;
    std::size_t received_ = 0;
    std::vector<Exchange> exchanges_;
};

using FractionalMilliseconds = std::chrono::duration<double, std::milli>;

// Where the time of one record goes, as a mean over the records: from the request to the first byte of
// the reply, the reading of the reply beyond the time its bytes need on the line, and from the last byte
// of a record to the request of the next.
struct RecordTiming {
    double TurnaroundMs = 0;
    double ReadLagMs = 0;
    double GapMs = 0;
};

RecordTiming TimeRecords(const std::vector<Exchange>& exchanges) {
    const FractionalMilliseconds byteTime = std::chrono::duration<double>(kBitsPerByte / kBaudRate);
    RecordTiming timing;
    int records = 0;
    int gaps = 0;
    for (std::size_t i = 0; i < exchanges.size(); ++i) {
        const Exchange& exchange = exchanges[i];
        if (!exchange.Request.starts_with("MR1;") || exchange.ReplyBytes == 0)
            continue;
        ++records;
        timing.TurnaroundMs += FractionalMilliseconds(exchange.FirstByte - exchange.Sent).count();
        timing.ReadLagMs += (FractionalMilliseconds(exchange.LastByte - exchange.FirstByte) -
                             byteTime * static_cast<double>(exchange.ReplyBytes - 1))
                                .count();
        if (i + 1 < exchanges.size() && exchanges[i + 1].Request.starts_with("MR1;")) {
            ++gaps;
            timing.GapMs += FractionalMilliseconds(exchanges[i + 1].Sent - exchange.LastByte).count();
        }
    }
    if (records > 0) {
        timing.TurnaroundMs /= records;
        timing.ReadLagMs /= records;
    }
    if (gaps > 0)
        timing.GapMs /= gaps;
    return timing;
}

// A transfer window nobody looks at; it keeps the messages, each of which means the download went wrong.
class SilentSessionUi final : public SessionUi {
  public:
    void ShowTransferWindow(std::string_view) override {}
    void SetStepText(std::string_view) override {}
    void HideTransferWindow() override {}
    void CloseTransferWindow() override {}
    void SetGauge(int) override {}
    void SetGaugeVisible(bool) override {}
    void SetGaugeGr(int) override {}
    void SetGaugeGrVisible(bool) override {}
    void SetCancelVisible(bool) override {}
    void SetWaitCursor(bool) override {}
    bool CancelRequested() const override { return false; }
    void ClearCancel() override {}
    void Information(std::string_view text) override { messages_.emplace_back(text); }
    void ProcessMessages() override {}

    const std::vector<std::string>& Messages() const { return messages_; }

  private:
    std::vector<std::string> messages_;
};

using Seconds = std::chrono::duration<double>;

void BM_R1DownloadOverPty(benchmark::State& state) {
    QTemporaryDir dir;
    const QString instrumentPath = dir.filePath("instrument.ini");
    QFile instrumentFile(instrumentPath);
    if (!instrumentFile.open(QIODevice::WriteOnly) || instrumentFile.write(InstrumentFile()) < 0) {
        state.SkipWithError("cannot write the instrument file");
        return;
    }
    instrumentFile.close();
    SimulatedInstrumentProcess sim(instrumentPath);
    if (sim.DevicePath().isEmpty()) {
        state.SkipWithError("veltro-sim did not start");
        return;
    }
    const ModelInfo* model = FindModel("KT850");
    if (model == nullptr) {
        state.SkipWithError("the model table has no KT850");
        return;
    }

    for (auto _ : state) {
        QtSerialPort serialPort(sim.DevicePath(), kBaudRate);
        RecordingPort port(serialPort);
        SteadyClock clock;
        SilentSessionUi ui;
        SerialLink link(port, clock, ui, false);

        const auto start = std::chrono::steady_clock::now();
        const R1SessionResult result = RunR1Session(link, port, clock, ui, *model);
        const Seconds wall = std::chrono::steady_clock::now() - start;

        if (!result.Status.Ok() || result.Content.Records.size() != kRecords || result.GivenUp != 0 ||
            !ui.Messages().empty()) {
            state.SkipWithError("the download did not bring every record");
            return;
        }
        const double pauses = Seconds(kSessionPauses).count();
        const double sentSeconds = static_cast<double>(port.Sent()) * kBitsPerByte / kBaudRate;
        const double receivedSeconds = static_cast<double>(port.ReceivedCount()) * kBitsPerByte / kBaudRate;
        state.SetIterationTime(wall.count());
        state.counters["wall_s"] = wall.count();
        state.counters["wire_s"] = sentSeconds + receivedSeconds;
        state.counters["pauses_s"] = pauses;
        state.counters["sent_bytes"] = static_cast<double>(port.Sent());
        state.counters["received_bytes"] = static_cast<double>(port.ReceivedCount());
        state.counters["ratio"] = wall.count() / (sentSeconds + receivedSeconds + pauses);
        // The pseudo-terminal hands the requests over at once, where a serial line takes their bytes' time
        // before the instrument can answer; against the replies alone the ratio shows what the simulator
        // leaves to the program.
        state.counters["ratio_replies"] = wall.count() / (receivedSeconds + pauses);
        const RecordTiming timing = TimeRecords(port.Exchanges());
        state.counters["record_turnaround_ms"] = timing.TurnaroundMs;
        state.counters["record_read_lag_ms"] = timing.ReadLagMs;
        state.counters["record_gap_ms"] = timing.GapMs;
    }
}
BENCHMARK(BM_R1DownloadOverPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace veltro

int main(int argc, char** argv) {
    return veltro::RunBenchmarks<QCoreApplication>(argc, argv);
}
