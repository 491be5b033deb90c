#pragma once

#include <memory>
#include <string>

namespace veltro::sim {

// A pseudo-terminal in raw mode: the simulated instrument reads and writes its own end, the program opens
// the other end (`DevicePath`) as its serial port. The simulator keeps the program's end open itself, so
// the program can close and reopen the port between sessions without the instrument's end hanging up.
class PseudoTerminal {
  public:
    // Nothing, with the system's reason in `error`, when no pseudo-terminal could be opened.
    static std::unique_ptr<PseudoTerminal> Open(std::string& error);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The instrument's end, non-blocking.
    int InstrumentEnd() const { return instrumentEnd_; }
    const std::string& DevicePath() const { return devicePath_; }

    // Makes `linkPath` a symbolic link to the device, replacing a link left there by an earlier run (never
    // anything else); the link goes when the terminal closes.
    bool AddLink(const std::string& linkPath, std::string& error);

  private:
    PseudoTerminal(int instrumentEnd, int programEnd, std::string devicePath);

    const int instrumentEnd_;
    const int programEnd_;
    const std::string devicePath_;
    std::string linkPath_;
};

}  // namespace veltro::sim
