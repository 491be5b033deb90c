#include "sim/simulated_instrument.h"

#include <algorithm>
#include <utility>

namespace veltro::sim {

SimulatedInstrument::SimulatedInstrument(InstrumentScript script) : script_(std::move(script)) {
    for (const auto& [command, replies] : script_.Replies)
        commands_.insert(command);
    if (!EndOfSessionCommand(script_.Family).empty())
        commands_.insert(std::string(EndOfSessionCommand(script_.Family)));
}

bool SimulatedInstrument::BeginsCommand(std::string_view bytes) const {
    const auto candidate = commands_.lower_bound(bytes);
    return candidate != commands_.end() && candidate->starts_with(bytes);
}

Reaction SimulatedInstrument::Receive(std::string_view bytes) {
    Reaction reaction;
    std::string dropped;
    const auto reportDropped = [&] {
        if (!dropped.empty())
            reaction.Heard.push_back({std::exchange(dropped, {}), false});
    };
    // A binary instrument's request has no terminator; it takes a request only when the transmission ends
    // with it or goes on with another request. So the text instruments' handshake "MRD\r" is not its "MRD",
    // and automatic identification can tell the two families apart.
    const bool binary = script_.Family == LinkFamily::E;
    std::string complete;
    for (const char byte : bytes) {
        if (!complete.empty()) {
            if (BeginsCommand(std::string(1, byte))) {
                reportDropped();
                Answer(std::exchange(complete, {}), reaction);
            } else {
                dropped += std::exchange(complete, {});
            }
        }
        pending_ += byte;
        while (!pending_.empty() && !BeginsCommand(pending_)) {
            dropped += pending_.front();
            pending_.erase(0, 1);
        }
        if (commands_.contains(pending_)) {
            if (binary) {
                complete = std::exchange(pending_, {});
            } else {
                reportDropped();
                Answer(std::exchange(pending_, {}), reaction);
            }
        }
    }
    reportDropped();
    if (!complete.empty())
        Answer(complete, reaction);
    return reaction;
}

void SimulatedInstrument::Answer(const std::string& command, Reaction& reaction) {
    reaction.Heard.push_back({command, true});
    // A new session starts every sequence of replies from its first reply again.
    if (command == EndOfSessionCommand(script_.Family))
        answered_.clear();
    if (++requestsHeard_ <= script_.SilentRequests)
        return;
    const auto found = script_.Replies.find(command);
    if (found == script_.Replies.end())
        return;
    const std::vector<std::string>& replies = found->second;
    std::size_t& answered = answered_[command];
    const std::string& reply = replies[std::min(answered, replies.size() - 1)];
    ++answered;

    std::chrono::milliseconds pause{0};
    if (command == HandshakeRequest(script_.Family)) {
        for (int notice = 0; notice < script_.BusyNotices; ++notice) {
            reaction.Sent.push_back({pause, "%" + script_.LineEnd});
            pause = kBusyNoticeGap;
        }
    }
    if (!reply.empty())
        reaction.Sent.push_back({pause, reply});
}

}  // namespace veltro::sim
