// veltro-sim: a simulated instrument on a pseudo-terminal, the demo device and the peer of the
// integration tests.
//
//   veltro-sim --instrument FILE [--link PATH] [--baud N] [--log FILE] [--log-transfer FILE]
//
// Prints the device path on the first line of its output; the program opens that path (or PATH, made a
// symbolic link to it) as its serial port. Runs until SIGTERM or SIGINT.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/ini_file.h"
#include "sim/escaped_bytes.h"
#include "sim/instrument_script.h"
#include "sim/paced_output.h"
#include "sim/pseudo_terminal.h"
#include "sim/simulated_instrument.h"
#include "sim/transfer_log_recorder.h"

namespace veltro::sim {
namespace {

constexpr std::string_view kUsage =
    "usage: veltro-sim --instrument FILE [--link PATH] [--baud N] [--log FILE] [--log-transfer FILE]";

constexpr std::string_view kHelp =
    "veltro-sim answers as an instrument on a pseudo-terminal, for trying Veltro without hardware and for\n"
    "reproducing a transfer. It prints the device path on the first line of its output and runs until it\n"
    "is interrupted.\n\n"
    "Options:\n"
    "  --instrument FILE  the instrument: model, link family, identity, stored structure and records,\n"
    "                     faults (the files in the sim folder of the program's data)\n"
    "  --link PATH        also make PATH a symbolic link to the device\n"
    "  --baud N           pace the replies like a line at N baud\n"
    "  --log FILE         write every command heard to FILE\n"
    "  --log-transfer FILE  write the sessions of a structure-first instrument to FILE as the transfer\n"
    "                     log Veltro imports (File > Open of a .PXR file, veltro-cli import)\n"
    "  --help             print this help\n";

// Only the signal handler sets this and only Serve's loop reads it; sig_atomic_t makes the write
// one step that a handler may take.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

struct Options {
    std::string InstrumentFile;
    std::string LinkPath;
    std::string LogFile;
    std::string TransferLogFile;
    int BaudRate = 0;
};

// Every option takes a value, so arguments come in pairs. A lone last word, an unknown option, a
// baud rate that is not a whole positive number, or a missing --instrument gives nothing, and Run
// prints the usage.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 == argc)
            return std::nullopt;
        const std::string_view value = argv[++i];
        if (option == "--instrument") {
            options.InstrumentFile = value;
        } else if (option == "--link") {
            options.LinkPath = value;
        } else if (option == "--log") {
            options.LogFile = value;
        } else if (option == "--log-transfer") {
            options.TransferLogFile = value;
        } else if (option == "--baud") {
            const auto [end, status] =
                std::from_chars(value.data(), value.data() + value.size(), options.BaudRate);
            if (status != std::errc() || end != value.data() + value.size() || options.BaudRate <= 0)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (options.InstrumentFile.empty())
        return std::nullopt;
    return options;
}

// Steady time as a PacedOutput duration; Serve's wait treats a count of this duration as
// microseconds.
PacedOutput::Duration Now() {
    return std::chrono::duration_cast<PacedOutput::Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// The commands the instrument heard, one a line with the local time to the millisecond; bytes it could
// not understand are marked with "?".
class CommandLog {
  public:
    // Truncated at start so each run begins a fresh file; binary mode writes the bytes exactly as
    // given.
    explicit CommandLog(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
    bool IsOpen() const { return out_.is_open(); }

    void Write(const HeardCommand& heard) {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        // The milliseconds past the whole second, which go after the seconds strftime writes; for
        // example, a time of 5.234 s gives 234.
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        std::tm local{};
        localtime_r(&seconds, &local);
        char stamp[40];
        // strftime returns the length it wrote, so the milliseconds go right after it in the same
        // buffer.
        const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        std::snprintf(stamp + length, sizeof stamp - length, ".%03d", static_cast<int>(milliseconds));
        // Bytes that were not understood get "? " after the two spaces. The flush keeps the file
        // current even if the process is killed.
        out_ << stamp << (heard.Understood ? "  " : "  ? ") << EscapeBytes(heard.Bytes) << '\n' << std::flush;
    }

  private:
    std::ofstream out_;
};

// The session as a transfer log, written as it goes.
class TransferLog {
  public:
    explicit TransferLog(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
    bool IsOpen() const { return out_.is_open(); }

    // The recorder turns each reaction into log text, and the flush after each reaction keeps the
    // file complete up to the last one.
    void Write(const Reaction& reaction) { out_ << recorder_.Record(reaction) << std::flush; }

  private:
    std::ofstream out_;
    TransferLogRecorder recorder_;
};

// Writes what the terminal takes now; the rest waits for the next turn.
bool WriteSome(int fd, std::string& unsent) {
    if (unsent.empty())
        return true;
    const ssize_t written = write(fd, unsent.data(), unsent.size());
    // A full terminal (EAGAIN) or an interrupted write (EINTR) is not an error, and the bytes stay
    // in unsent for the next turn; any other error ends Serve.
    if (written < 0)
        return errno == EAGAIN || errno == EINTR;
    unsent.erase(0, static_cast<std::size_t>(written));
    return true;
}

// Answers the program until a stop is requested. SIGTERM and SIGINT are blocked except while waiting, so
// a stop always ends the wait.
int Serve(const PseudoTerminal& terminal, SimulatedInstrument& instrument, PacedOutput& output,
          CommandLog* log, TransferLog* transferLog, const sigset_t& waitMask) {
    const int fd = terminal.InstrumentEnd();
    std::string unsent;
    char received[4096];
    while (!stopRequested) {
        // Replies whose time has come join what is still unsent from earlier turns.
        unsent += output.TakeDue(Now());
        if (!WriteSome(fd, unsent)) {
            std::cerr << "veltro-sim: write: " << std::strerror(errno) << '\n';
            return 1;
        }
        // Asks for writability only while something is unsent, so an empty queue does not wake the
        // loop at once.
        pollfd watch{fd, static_cast<short>(POLLIN | (unsent.empty() ? 0 : POLLOUT)), 0};
        timespec wait{};
        const std::optional<PacedOutput::Duration> due = output.NextDue();
        // With nothing unsent but a reply pending, the wait lasts until that reply is due; for
        // example, 2,500,000 µs left gives 2 s and 500,000,000 ns.
        if (unsent.empty() && due) {
            const auto left = std::max(*due - Now(), PacedOutput::Duration(0));
            wait.tv_sec = static_cast<time_t>(left.count() / 1'000'000);
            wait.tv_nsec = static_cast<long>(left.count() % 1'000'000 * 1000);
        }
        // With no due reply, or with bytes still unsent, the wait has no time limit. waitMask is
        // the mask from before Run blocked the stop signals, so they can arrive only during this
        // call; a signal either ends the wait or stays pending until the next one.
        const int ready = ppoll(&watch, 1, unsent.empty() && due ? &wait : nullptr, &waitMask);
        if (ready < 0 && errno != EINTR) {
            std::cerr << "veltro-sim: poll: " << std::strerror(errno) << '\n';
            return 1;
        }
        // A signal, a timeout or writability alone goes back to the top, which checks the stop
        // flag and writes the due bytes.
        if (ready <= 0 || (watch.revents & POLLIN) == 0)
            continue;
        const ssize_t count = read(fd, received, sizeof received);
        if (count <= 0)
            continue;
        const Reaction reaction =
            instrument.Receive(std::string_view(received, static_cast<std::size_t>(count)));
        if (log != nullptr) {
            for (const HeardCommand& heard : reaction.Heard)
                log->Write(heard);
        }
        if (transferLog != nullptr)
            transferLog->Write(reaction);
        // Replies are queued after logging, with the current time, and TakeDue releases them in
        // later turns.
        output.Queue(Now(), reaction.Sent);
    }
    return 0;
}

int Run(int argc, char** argv) {
    // --help counts only as the sole argument; anywhere else ParseOptions treats it as an unknown
    // option.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage << "\n\n" << kHelp;
        return 0;
    }
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const std::optional<IniFile> file = IniFile::Load(options->InstrumentFile);
    if (!file) {
        std::cerr << "veltro-sim: cannot read " << options->InstrumentFile << '\n';
        return 2;
    }
    std::string error;
    std::optional<InstrumentScript> script = ReadInstrumentScript(*file, error);
    if (!script) {
        std::cerr << "veltro-sim: " << options->InstrumentFile << ": " << error << '\n';
        return 2;
    }
    std::optional<CommandLog> log;
    if (!options->LogFile.empty()) {
        // Both logs are opened before the terminal, so a path that cannot be written ends the run
        // before any device path is printed.
        log.emplace(options->LogFile);
        if (!log->IsOpen()) {
            std::cerr << "veltro-sim: cannot write " << options->LogFile << '\n';
            return 2;
        }
    }

    std::optional<TransferLog> transferLog;
    if (!options->TransferLogFile.empty()) {
        transferLog.emplace(options->TransferLogFile);
        if (!transferLog->IsOpen()) {
            std::cerr << "veltro-sim: cannot write " << options->TransferLogFile << '\n';
            return 2;
        }
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigset_t waitMask;
    // Blocks the stop signals before installing the handler and keeps the previous mask for ppoll.
    // A signal between the flag check and the wait is then held rather than lost.
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    // With sa_flags zero, the handler only sets stopRequested, and Serve sees it on its next turn.
    struct sigaction stop {};
    stop.sa_handler = RequestStop;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);

    const std::unique_ptr<PseudoTerminal> terminal = PseudoTerminal::Open(error);
    if (!terminal) {
        std::cerr << "veltro-sim: " << error << '\n';
        return 1;
    }
    if (!options->LinkPath.empty() && !terminal->AddLink(options->LinkPath, error)) {
        std::cerr << "veltro-sim: " << error << '\n';
        return 1;
    }
    // endl flushes, so a waiting reader gets the device path as the first output line before
    // serving starts.
    std::cout << terminal->DevicePath() << std::endl;
    // The status line goes to standard error, which leaves standard output to the device path
    // alone.
    std::cerr << "veltro-sim: " << (script->Model.empty() ? options->InstrumentFile : script->Model)
              << " answers on " << terminal->DevicePath() << '\n';

    SimulatedInstrument instrument(std::move(*script));
    PacedOutput output(options->BaudRate);
    return Serve(*terminal, instrument, output, log ? &*log : nullptr, transferLog ? &*transferLog : nullptr,
                 waitMask);
}

}  // namespace
}  // namespace veltro::sim

int main(int argc, char** argv) {
    return veltro::sim::Run(argc, argv);
}
