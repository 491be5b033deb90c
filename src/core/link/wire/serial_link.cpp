/*
 * Builds numbered requests in each protocol level's syntax, constructs the link, sends raw
 * commands and turns timeouts into communication failures.
 */
#include "core/link/wire/serial_link.h"

#include <span>
#include <utility>

namespace veltro {

std::optional<std::string> NumberedRequest(uint8_t protocolLevel, std::string_view request, int number) {
    if (protocolLevel == 0)
        return std::nullopt;
    const std::string separator = protocolLevel >= 3 ? ";" : "\r";
    // Level 2 with "MR1" and 12 gives "MR1\r12\r".
    return std::string(request) + separator + std::to_string(number) + "\r";
}

SerialLink::SerialLink(SerialPort& port, Clock& clock, SessionUi& ui, bool replyDebug)
    : port_(port), clock_(clock), ui_(ui), replyDebug_(replyDebug), baudRate_(port.BaudRate()) {}

void SerialLink::Send(std::string_view command) {
    port_.Write(std::span(reinterpret_cast<const uint8_t*>(command.data()), command.size()));
}

LinkStatus SerialLink::CommunicationFailure(std::string_view error, bool hideWindow) {
    // Cancel takes precedence over the error and leaves the transfer window as it is. The step
    // stays None, for the caller to set with In.
    if (ui_.CancelRequested())
        return LinkFailure(LinkReason::Cancelled, LinkStep::None);
    if (hideWindow)
        ui_.HideTransferWindow();
    return LinkFailure(LinkReason::CommunicationFailure, LinkStep::None, std::string(error));
}

}  // namespace veltro
