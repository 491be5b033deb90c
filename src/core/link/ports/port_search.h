#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/identity/model_table.h"
#include "core/link/ports/port_settings.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

// Makes the port a session opens, for one port name and rate; the port is not opened yet. Called on the
// session's thread, so the port object belongs to it.
using SerialPortFactory = std::function<std::unique_ptr<SerialPort>(const PortSettings&)>;

// Where the search is: the port window's selection follows the port and rate being tried.
class PortSearchProgress {
  public:
    virtual ~PortSearchProgress() = default;
    virtual void Probing(std::string_view port, int baudIndex) = 0;
};

// What the search tries: only the ports the user was offered, never others the system may have.
struct PortSearchRequest {
    // The listed ports in list order, a typed device path that is not listed last.
    std::vector<std::string> Ports;
    // The selection when the search started: tried first, at its rate (only when it is one of `Ports`).
    std::string Port;
    int BaudIndex = 0;
    // The checked entry of the Model menu; it decides the link families tried.
    std::string ModelKey;
};

struct PortSearchResult {
    bool Found = false;
    bool Cancelled = false;
    // Where the instrument answered, and in which family.
    std::string Port;
    int BaudIndex = 0;
    LinkFamily Family = LinkFamily::None;
    // The model the identity names; empty when it failed or names no model the search may set. The caller
    // checks its menu entry (without storing the choice) and sets the protocol level.
    std::string ModelKey;
    uint8_t ProtocolLevel = 0;
    // The window's model label for the instrument found.
    std::string Label;
};

// The ports a search of the window's choice may try: those the box lists, in its order, and a typed device
// path last.
std::vector<std::string> SearchablePorts(const PortChoice& choice);

// The link families the search tries for the checked model: its own, or all three for Auto Find.
std::vector<LinkFamily> SearchFamilies(std::string_view modelKey);

// Searches the ports for an instrument: first the selection, then every port at every rate from the
// fastest down. An instrument that answers is identified and its session ended. A port that cannot be
// opened (held by another program) is passed over without a word. Cancel (the `ui`'s request) ends the
// search within one poll of any wait, without a message; the search itself shows no message.
PortSearchResult SearchPort(const SerialPortFactory& makePort, Clock& clock, SessionUi& ui,
                            PortSearchProgress& progress, const PortSearchRequest& request);

}  // namespace veltro
