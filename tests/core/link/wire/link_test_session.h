#pragma once

#include <string>

#include "core/link/wire/serial_link.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro::testing {

constexpr Clock::Duration Seconds(double seconds) {
    return Clock::Duration(static_cast<Clock::Duration::rep>(seconds * 1e6 + 0.5));
}

// A link to a scripted instrument on a virtual clock, with its port open and a language whose texts show
// their keys ("<msgCommunFail_35>").
struct LinkSession {
    explicit LinkSession(int baudRate = 115200, bool replyDebug = false) : port(clock, baudRate) {
        std::string reason;
        port.Open(reason);
        link.emplace(port, clock, ui, replyDebug);
    }

    MarkedLanguage language{"msgNotAvailPort_35", "msgCommunFail_35", "msgConnectError_35",
                            "ConnectInstr_35"};
    VirtualClock clock;
    ScriptedPort port;
    RecordingSessionUi ui{clock};
    std::optional<SerialLink> link;
};

}  // namespace veltro::testing
