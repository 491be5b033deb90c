/*
 * Turns a LinkStatus into what the user sees. Failed sorts the reasons into failures and
 * acceptable ends. LinkStatusMessages picks the language texts for each reason, and LinkStatusLine
 * joins them for the command line. TellLinkStatus shows the messages and marks the status as told,
 * so neither function reports it again.
 */
#include "core/link/wire/link_status.h"

#include "core/base/language.h"

namespace veltro {

bool LinkStatus::Failed() const {
    switch (Reason) {
        case LinkReason::Ok:
        case LinkReason::Cancelled:
        case LinkReason::NoData:
        case LinkReason::NoStructure:
            return false;
        // PortClosed, LinkBroken and Incomplete count as failed too, although PortClosed shows no
        // message.
        default:
            return true;
    }
}

std::vector<std::string> LinkStatusMessages(const LinkStatus& status) {
    if (status.Told)
        return {};
    switch (status.Reason) {
        case LinkReason::Ok:
        case LinkReason::Cancelled:
        case LinkReason::PortClosed:
            return {};
        case LinkReason::PortNotAvailable:
            // The system's reason on a line of its own: in use, no permission, no such port.
            if (status.Detail.empty())
                return {LangText("msgNotAvailPort_35")};
            return {LangText("msgNotAvailPort_35") + "\n" + status.Detail};
        case LinkReason::NoConnection:
        case LinkReason::WrongInstrument:
            return {LangText("msgConnectError_35")};
        case LinkReason::NoModelMatched:
            return {TextWithValue(LangText("msgNoModelMatched_35"), status.Detail)};
        case LinkReason::CommunicationFailure:
            return {LangText("msgCommunFail_35") + "   Error #" + status.Detail};
        case LinkReason::DataCorrupt:
            return {LangText("msgDataCorrupt_35")};
        case LinkReason::NoData:
            return {LangText("msgNoDataToDownL_35")};
        case LinkReason::NoStructure:
            return {LangText("msgNoStructObj_35")};
        case LinkReason::LinkBroken:
            // A broken link gives two message boxes, one for each text, in this order.
            return {LangText("msgCommunFail_35"), LangText("msgCorectRecData_35")};
        case LinkReason::Incomplete:
            return {LangText("msgDLoadNotCompl_50")};
    }
    // Reached only for a value outside the listed reasons.
    return {};
}

std::string LinkStatusLine(const LinkStatus& status) {
    // Told is tested before Cancel, so a cancelled status that was already told gives an empty
    // line, not the cancel text.
    if (status.Told)
        return {};
    if (status.Cancelled())
        return LangText("msgTransferCancelled_35");
    std::string line;
    for (const std::string& message : LinkStatusMessages(status)) {
        if (!line.empty())
            line += ' ';
        line += message;
    }
    // A PortNotAvailable message with the detail "busy" thus becomes its text, a space and "busy"
    // on one line.
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

LinkStatus TellLinkStatus(SessionUi& ui, LinkStatus status) {
    for (const std::string& message : LinkStatusMessages(status))
        ui.Information(message);
    status.Told = true;
    return status;
}

std::string TextWithValue(std::string text, std::string_view value) {
    const std::size_t at = text.find("%1");
    // Only the first "%1" is replaced; a text without one comes back unchanged.
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

}  // namespace veltro
