#pragma once

// A scripted instrument on a virtual clock, for tests of everything that talks to an instrument: the
// framing, the identification, the downloads. Nothing here waits for real time: the clock moves only when
// the code under test sleeps or polls an empty (or unchanged) input buffer, so an 8.64 s time-out takes
// microseconds and the times of every byte and every command are exact.
//
//   VirtualClock clock;
//   ScriptedPort port(clock);                                   // 115200 baud
//   port.AnswerTo("MRD\r", "SER\r", Milliseconds(30));          // once, 30 ms after the command
//   port.ArriveAt(LinkUnits(2), "%\r");                         // at 1.728 s, whatever was sent
//   RecordingSessionUi ui(clock);
//   ui.PressCancelAt(Milliseconds(500));

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/link/wire/link_clock.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro::testing {

// A clock that stands still until someone sleeps or advances it.
class VirtualClock final : public Clock {
  public:
    Duration Now() const override { return now_; }
    void Sleep(Duration duration) override { now_ += duration; }
    void Advance(Duration duration) { now_ += duration; }

  private:
    Duration now_{0};
};

// What the code did to the port, in order, with the time it did it.
struct PortEvent {
    enum class Kind { Open, OpenRefused, Close, PurgeInput, PurgeInputOutput, Write };
    Clock::Duration At;
    Kind What;
    std::string Bytes;  // what was written, for `Write`
};

// An instrument on the other end of a serial port. Bytes arrive at scripted times, or a given time after
// a given command; the port keeps every call the code makes. Polling moves the clock: `BufferedCount`
// advances it by one tick unless bytes were read since the previous call, so a loop that waits for bytes
// always reaches its time limit, while reading a buffered reply byte by byte costs no time.
class ScriptedPort final : public SerialPort {
  public:
    static constexpr Clock::Duration kPollTick = Milliseconds(1);
    static constexpr int kEveryTime = -1;

    explicit ScriptedPort(VirtualClock& clock, int baudRate = 115200) : clock_(clock), baudRate_(baudRate) {}

    // `bytes` arrive at the time `at` (since the clock's start), whatever the code does.
    void ArriveAt(Clock::Duration at, std::string_view bytes) { ArriveSpread(at, bytes, Clock::Duration{0}); }
    // Byte i of `bytes` arrives at `at` + i × `perByte`: a slow line or a long block on the wire.
    void ArriveSpread(Clock::Duration at, std::string_view bytes, Clock::Duration perByte) {
        for (const char c : bytes) {
            const Arrival arrival{at, static_cast<uint8_t>(c)};
            if (input_.empty() || input_.back().At <= at) {
                input_.push_back(arrival);  // the usual case, and fast for long blocks
            } else {
                input_.insert(
                    std::upper_bound(input_.begin(), input_.end(), at,
                                     [](Clock::Duration time, const Arrival& a) { return time < a.At; }),
                    arrival);
            }
            at += perByte;
        }
    }
    // When a write of exactly `command` reaches the open port, `reply` arrives `delay` later. Answers are
    // matched in the order given; each is used `times` times (kEveryTime: always). An empty reply swallows
    // the command.
    void AnswerTo(std::string command, std::string reply, Clock::Duration delay = Clock::Duration{0},
                  int times = 1) {
        answers_.push_back({std::move(command), std::move(reply), delay, times});
    }
    // Opening fails with the system's `reason`.
    void RefuseOpen(std::string reason) { refusal_ = std::move(reason); }

    const std::vector<PortEvent>& Events() const { return events_; }
    // Every write, in order.
    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const PortEvent& event : events_) {
            if (event.What == PortEvent::Kind::Write)
                writes.push_back(event.Bytes);
        }
        return writes;
    }
    // The times of the events of one kind.
    std::vector<Clock::Duration> TimesOf(PortEvent::Kind kind) const {
        std::vector<Clock::Duration> times;
        for (const PortEvent& event : events_) {
            if (event.What == kind)
                times.push_back(event.At);
        }
        return times;
    }
    // Bytes that have arrived and were neither read nor purged.
    std::size_t Waiting() const { return Arrived(); }
    // When the code last took bytes out of the input buffer.
    std::optional<Clock::Duration> LastReadAt() const { return lastRead_; }

    bool Open(std::string& reason) override {
        if (refusal_) {
            reason = *refusal_;
            Log(PortEvent::Kind::OpenRefused);
            return false;
        }
        open_ = true;
        Log(PortEvent::Kind::Open);
        return true;
    }
    void Close() override {
        open_ = false;
        Log(PortEvent::Kind::Close);
    }
    bool IsOpen() const override { return open_; }
    void PurgeInput() override {
        Drop();
        Log(PortEvent::Kind::PurgeInput);
    }
    void PurgeInputOutput() override {
        Drop();
        Log(PortEvent::Kind::PurgeInputOutput);
    }
    void Write(std::span<const uint8_t> bytes) override {
        const std::string written(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Log(PortEvent::Kind::Write, written);
        if (!open_)
            return;
        for (Answer& answer : answers_) {
            if (answer.Times == 0 || answer.Command != written)
                continue;
            if (answer.Times > 0)
                --answer.Times;
            ArriveAt(clock_.Now() + answer.Delay, answer.Reply);
            break;
        }
    }
    std::size_t BufferedCount() override {
        if (!readSincePoll_)
            clock_.Advance(kPollTick);
        readSincePoll_ = false;
        return Arrived();
    }
    std::vector<uint8_t> Read(std::size_t count) override {
        const std::size_t taken = std::min(count, Arrived());
        std::vector<uint8_t> bytes;
        bytes.reserve(taken);
        for (std::size_t i = 0; i < taken; ++i)
            bytes.push_back(input_[i].Byte);
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(taken));
        if (taken > 0) {
            readSincePoll_ = true;
            lastRead_ = clock_.Now();
        }
        return bytes;
    }
    std::vector<uint8_t> ReadAll() override { return Read(Arrived()); }
    int BaudRate() const override { return baudRate_; }

  private:
    struct Arrival {
        Clock::Duration At;
        uint8_t Byte;
    };
    struct Answer {
        std::string Command;
        std::string Reply;
        Clock::Duration Delay;
        int Times;
    };

    std::size_t Arrived() const {
        const auto end = std::upper_bound(input_.begin(), input_.end(), clock_.Now(),
                                          [](Clock::Duration time, const Arrival& a) { return time < a.At; });
        return static_cast<std::size_t>(end - input_.begin());
    }
    // Bytes still on their way are not in the buffer yet and survive a purge.
    void Drop() { input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(Arrived())); }
    void Log(PortEvent::Kind kind, std::string bytes = {}) {
        events_.push_back({clock_.Now(), kind, std::move(bytes)});
    }

    VirtualClock& clock_;
    const int baudRate_;
    bool open_ = false;
    bool readSincePoll_ = false;
    std::optional<std::string> refusal_;
    std::optional<Clock::Duration> lastRead_;
    std::deque<Arrival> input_;  // sorted by arrival time, in script order within one time
    std::vector<Answer> answers_;
    std::vector<PortEvent> events_;
};

// A port that forwards to a scripted port the test keeps: code that makes and drops its own ports (the port
// search) leaves the scripted port, with what was done to it, to the test.
class BorrowedPort : public SerialPort {
  public:
    explicit BorrowedPort(ScriptedPort& port) : port_(port) {}
    bool Open(std::string& reason) override { return port_.Open(reason); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    void PurgeInput() override { port_.PurgeInput(); }
    void PurgeInputOutput() override { port_.PurgeInputOutput(); }
    void Write(std::span<const uint8_t> bytes) override { port_.Write(bytes); }
    std::size_t BufferedCount() override { return port_.BufferedCount(); }
    std::vector<uint8_t> Read(std::size_t count) override { return port_.Read(count); }
    std::vector<uint8_t> ReadAll() override { return port_.ReadAll(); }
    int BaudRate() const override { return port_.BaudRate(); }

  private:
    ScriptedPort& port_;
};

// The transfer window, message boxes and Cancel button of a session, recorded. Every call is logged with
// its time as one text ("SetGaugeGr 33", "Information <text>"); the Cancel button is pressed at a chosen
// time and stays pressed until the session clears it.
class RecordingSessionUi final : public SessionUi {
  public:
    struct Entry {
        Clock::Duration At;
        std::string What;
    };

    explicit RecordingSessionUi(const Clock& clock) : clock_(clock) {}

    // The user presses Cancel at `at`; from then on `CancelRequested` is true until `ClearCancel`.
    void PressCancelAt(Clock::Duration at) { cancelAt_ = at; }
    // The user presses Cancel as soon as the code asks for the button while `condition` holds (the
    // instrument has answered a given request, say), whenever in time that is.
    void PressCancelWhen(std::function<bool()> condition) { cancelWhen_ = std::move(condition); }

    const std::vector<Entry>& Log() const { return log_; }
    // The logged texts that start with `call` (a call name such as "SetGaugeGr"), without the name.
    std::vector<std::string> Calls(std::string_view call) const {
        std::vector<std::string> found;
        const std::string prefix = std::string(call) + " ";
        for (const Entry& entry : log_) {
            if (entry.What == call)
                found.emplace_back();
            if (entry.What.starts_with(prefix))
                found.push_back(entry.What.substr(prefix.size()));
        }
        return found;
    }
    std::vector<std::string> Messages() const { return Calls("Information"); }
    // What the user sees of a session, in order: the boxes shown in its course, then those its caller
    // shows for the status it ended with.
    std::vector<std::string> SeenWith(const LinkStatus& status) const {
        std::vector<std::string> seen = Messages();
        for (std::string& message : LinkStatusMessages(status))
            seen.push_back(std::move(message));
        return seen;
    }
    std::vector<int> GaugeGrValues() const {
        std::vector<int> values;
        for (const std::string& value : Calls("SetGaugeGr"))
            values.push_back(std::stoi(value));
        return values;
    }
    int ProcessMessagesCalls() const { return processMessagesCalls_; }

    bool WindowShown() const { return windowShown_; }
    bool GaugeVisible() const { return gaugeVisible_; }
    bool GaugeGrVisible() const { return gaugeGrVisible_; }
    bool CancelVisible() const { return cancelVisible_; }
    bool WaitCursor() const { return waitCursor_; }

    void ShowTransferWindow(std::string_view stepText) override {
        windowShown_ = true;
        Add("ShowTransferWindow " + std::string(stepText));
    }
    void SetStepText(std::string_view stepText) override { Add("SetStepText " + std::string(stepText)); }
    void HideTransferWindow() override {
        windowShown_ = false;
        Add("HideTransferWindow");
    }
    void CloseTransferWindow() override {
        windowShown_ = false;
        Add("CloseTransferWindow");
    }
    void SetGauge(int percent) override { Add("SetGauge " + std::to_string(percent)); }
    void SetGaugeVisible(bool visible) override {
        gaugeVisible_ = visible;
        Add("SetGaugeVisible " + std::to_string(visible));
    }
    void SetGaugeGr(int percent) override { Add("SetGaugeGr " + std::to_string(percent)); }
    void SetGaugeGrVisible(bool visible) override {
        gaugeGrVisible_ = visible;
        Add("SetGaugeGrVisible " + std::to_string(visible));
    }
    void SetCancelVisible(bool visible) override {
        cancelVisible_ = visible;
        Add("SetCancelVisible " + std::to_string(visible));
    }
    void SetWaitCursor(bool wait) override {
        waitCursor_ = wait;
        Add("SetWaitCursor " + std::to_string(wait));
    }
    bool CancelRequested() const override {
        if (cancelWhen_ && !cancelAt_ && cancelWhen_()) {
            cancelAt_ = clock_.Now();
            cancelWhen_ = nullptr;
        }
        return cancelAt_ && clock_.Now() >= *cancelAt_;
    }
    void ClearCancel() override {
        cancelAt_.reset();
        cancelWhen_ = nullptr;
        Add("ClearCancel");
    }
    void Information(std::string_view text) override { Add("Information " + std::string(text)); }
    void ProcessMessages() override { ++processMessagesCalls_; }

  private:
    void Add(std::string what) { log_.push_back({clock_.Now(), std::move(what)}); }

    const Clock& clock_;
    // Set when the button is pressed, also from the const query of the button by a waiting condition.
    mutable std::optional<Clock::Duration> cancelAt_;
    mutable std::function<bool()> cancelWhen_;
    std::vector<Entry> log_;
    int processMessagesCalls_ = 0;
    bool windowShown_ = false;
    bool gaugeVisible_ = true;
    bool gaugeGrVisible_ = false;
    bool cancelVisible_ = false;
    bool waitCursor_ = false;
};

}  // namespace veltro::testing
