// Opening the port, the handshake of each link family and the end of a session.
#include <string>
#include <utility>

#include "core/base/language.h"
#include "core/link/wire/link_commands.h"
#include "core/link/wire/serial_link.h"

namespace veltro {
namespace {

// The whole handshake, and the window in which a reply to one handshake request is awaited.
constexpr Clock::Duration kHandshakeLimit = LinkUnits(10);
constexpr Clock::Duration kReplyWindow = LinkUnits(1);

// Families E and C answer with raw bytes: family E with "SER" and more (more than four bytes), family C
// with the single acknowledge byte "E".
bool IsBinaryHandshakeReply(LinkFamily family, const std::vector<uint8_t>& bytes) {
    const std::string_view reply(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return family == LinkFamily::C ? reply.starts_with('E') : reply.starts_with("SER");
}

}  // namespace

LinkStatus SerialLink::OpenPortIfClosed() {
    if (port_.IsOpen())
        return {};
    std::string reason;
    if (port_.Open(reason))
        return {};
    port_.Close();
    return LinkFailure(LinkReason::PortNotAvailable, LinkStep::OpenPort, std::move(reason));
}

LinkStatus SerialLink::ConnectInstrument(LinkFamily family) {
    // A model without a link family has no handshake; the model table gives every served model one.
    if (family == LinkFamily::None)
        return LinkFailure(LinkReason::NoConnection, LinkStep::Connect);
    if (LinkStatus opened = OpenPortIfClosed(); !opened.Ok())
        return opened;
    ui_.SetGauge(0);
    ui_.SetGaugeVisible(false);
    ui_.SetCancelVisible(true);
    ui_.ShowTransferWindow(LangText("ConnectInstr_35"));
    ui_.ProcessMessages();
    clock_.Sleep(Milliseconds(200));

    const bool connected = Handshake(family);

    // The instrument may still be sending the rest of its answer or repeated answers to earlier
    // requests; they are dropped after a pause so the first command of the session meets a quiet line.
    ui_.ProcessMessages();
    clock_.Sleep(Milliseconds(1000));
    port_.PurgeInputOutput();
    ui_.SetWaitCursor(false);
    ui_.HideTransferWindow();
    ui_.SetGaugeVisible(true);
    if (connected)
        return {};
    port_.Close();
    ui_.CloseTransferWindow();
    const LinkReason reason = ui_.CancelRequested() ? LinkReason::Cancelled : LinkReason::NoConnection;
    ui_.ClearCancel();
    return LinkFailure(reason, LinkStep::Connect);
}

bool SerialLink::Handshake(LinkFamily family) {
    const Clock::Duration start = clock_.Now();
    if (port_.BufferedCount() > 0)
        port_.PurgeInput();
    while (Since(start) < kHandshakeLimit) {
        Send(HandshakeRequest(family));
        if (ui_.CancelRequested()) {
            ui_.CloseTransferWindow();
            return false;
        }
        switch (PollHandshake(family, start)) {
            case HandshakePoll::Connected:
                return true;
            case HandshakePoll::Cancelled:
                ui_.CloseTransferWindow();
                return false;
            case HandshakePoll::SendAgain:
                break;
        }
    }
    return false;
}

SerialLink::HandshakePoll SerialLink::PollHandshake(LinkFamily family, Clock::Duration handshakeStart) {
    Clock::Duration windowStart = clock_.Now();
    // Busy notices extend the reply window, but never the handshake as a whole: an instrument that
    // reports busy without end must not hold the session.
    while (Since(windowStart) < kReplyWindow && Since(handshakeStart) < kHandshakeLimit) {
        if (ui_.CancelRequested())
            return HandshakePoll::Cancelled;
        if (family == LinkFamily::A) {
            const ReplyLine line = ReadReplyLine(kReplyLineUnits);
            if (!line.Complete)
                return ui_.CancelRequested() ? HandshakePoll::Cancelled : HandshakePoll::SendAgain;
            // A "%" line is a busy notice: the instrument will answer, only not yet.
            if (line.Text.starts_with('%')) {
                windowStart = clock_.Now();
                continue;
            }
            if (line.Text.size() > 2 && line.Text.starts_with("SER"))
                return HandshakePoll::Connected;
        } else {
            const std::size_t replySize = family == LinkFamily::C ? 1 : 5;
            if (port_.BufferedCount() >= replySize && IsBinaryHandshakeReply(family, port_.ReadAll()))
                return HandshakePoll::Connected;
        }
        ui_.ProcessMessages();
    }
    return HandshakePoll::SendAgain;
}

void SerialLink::EndSession(LinkFamily family) {
    // Family C sessions end without a command; the others tell the instrument that the session is over.
    if (port_.IsOpen() && !EndOfSessionCommand(family).empty())
        Send(EndOfSessionCommand(family));
    ui_.CloseTransferWindow();
    port_.Close();
    ui_.ClearCancel();
    ui_.ProcessMessages();
}

}  // namespace veltro
