#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/instrument_script.h"

namespace veltro::sim {

// What the instrument sends: `Bytes` after a pause of `Pause` from the end of what it sent before (or
// from the command it answers).
struct Transmission {
    std::chrono::milliseconds Pause{0};
    std::string Bytes;
    bool operator==(const Transmission&) const = default;
};

// A command the instrument heard, or bytes it could not make into one (dropped, as an instrument does).
struct HeardCommand {
    std::string Bytes;
    bool Understood = true;
    bool operator==(const HeardCommand&) const = default;
};

// What the instrument does about the bytes it received.
struct Reaction {
    std::vector<HeardCommand> Heard;
    std::vector<Transmission> Sent;
};

// The instrument's side of the link: it cuts the bytes it receives into the commands it knows (those
// with a reply and the end of a session) and answers them from its script. Commands have no common
// terminator (family E requests are three letters, family C requests single bytes), so a command is
// complete when its bytes equal a known command; bytes that cannot begin one are dropped.
class SimulatedInstrument {
  public:
    static constexpr std::chrono::milliseconds kBusyNoticeGap{500};

    explicit SimulatedInstrument(InstrumentScript script);

    Reaction Receive(std::string_view bytes);

  private:
    bool BeginsCommand(std::string_view bytes) const;
    void Answer(const std::string& command, Reaction& reaction);

    const InstrumentScript script_;
    std::set<std::string, std::less<>> commands_;
    std::string pending_;
    int requestsHeard_ = 0;
    // How many times each command was answered in this session.
    std::map<std::string, std::size_t, std::less<>> answered_;
};

}  // namespace veltro::sim
