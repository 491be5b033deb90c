#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/identity/model_table.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

struct HeaderLayout;

// A reply line: complete when its CR arrived, else the text received before the wait ended.
struct ReplyLine {
    bool Complete = false;
    std::string Text;
};

// The limit of most reply lines, in link units (1.296 s).
inline constexpr double kReplyLineUnits = 1.5;

// The numbered request of a command sequence ("MN1", "MPR", "MR1" with a number) in the syntax of the
// instrument's protocol level: level 3 "MN1;5\r", levels 1 and 2 "MN1\r5\r". Nothing at level 0, where the
// model is not identified yet.
std::optional<std::string> NumberedRequest(uint8_t protocolLevel, std::string_view request, int number);

// The framing every exchange with an instrument is built from: the handshake, reply lines, binary headers
// and blocks, end-of-file blocks and the end of a session, with their time limits and the transfer window's
// Cancel button. A primitive that fails returns why (`LinkStatus`); the caller decides what the user is
// told and when. One link serves one session on one configured port.
class SerialLink {
  public:
    // A block longer than this is refused: no instrument stores that much in one reply, and the announced
    // length of a garbled header must not decide how much memory is taken.
    static constexpr std::size_t kMaxBlockSize = std::size_t{1} << 20;

    // `replyDebug`: the program was started with the first argument "debug"; timed-out reply lines are
    // then shown. The block time limit follows the port's baud rate as configured now.
    SerialLink(SerialPort& port, Clock& clock, SessionUi& ui, bool replyDebug);

    // The model name the instrument reported in its identity. Graph lines of the resistance recorders
    // ("KT 710", "KT 720") and the PV testers ("KT 810", "KT 805", "KT 809") move `GaugeGr` while they
    // arrive and may take longer than one line limit as a whole.
    void SetReportedName(std::string name) { reportedName_ = std::move(name); }

    // Sends a command exactly as written; commands carry their own terminators.
    void Send(std::string_view command);

    // Opens the port unless it is open. On failure the port is closed: port not available, with the
    // system's reason.
    LinkStatus OpenPortIfClosed();
    // The handshake of the link family within 8.64 s, in the transfer window; on failure the port is
    // closed and the Cancel request cleared: no connection, or cancelled.
    LinkStatus ConnectInstrument(LinkFamily family);
    // One line up to its CR (not included) within `limitUnits` link units.
    ReplyLine ReadReplyLine(double limitUnits);
    // Up to five reply lines until one starts with "SER"; the text after "SER" (a status code for some
    // commands, "0" or empty for success), or nothing when none came.
    std::optional<std::string> AwaitSer();
    // Sends `request` until the binary reply header `expected` comes (within 2.592 s) and returns the
    // length the header announces (0 where it announces none). Family `E` uses the headers of family `A`.
    // Fails with communication failure "2C" (the transfer window hidden) or Cancel.
    LinkResult<std::size_t> RequestHeader(std::string_view request, std::string_view expected,
                                          LinkFamily family);
    // Reads exactly `count` bytes into `ReceiveBuffer`, allowing the time the bytes need on the wire. Fails
    // with communication failure "3" (the transfer window hidden) or Cancel.
    LinkStatus ReadBlock(std::size_t count);
    // A text block up to its "#EOF;" marker (kept in the text); an announced line count ("#120;") moves
    // `GaugeGr` and is not part of the text. Fails with communication failure "4" or Cancel.
    LinkResult<std::string> ReadEofBlock();
    // Sends the family's end-of-session command, closes the transfer window and the port and clears the
    // Cancel request.
    void EndSession(LinkFamily family);

    const std::vector<uint8_t>& ReceiveBuffer() const { return receiveBuffer_; }
    // The port and clock the link works with, for the sessions that also close and reopen the port or
    // pause between their exchanges.
    SerialPort& Port() { return port_; }
    Clock& Time() { return clock_; }
    // The last header or reply line seen.
    const std::string& LastReply() const { return lastReply_; }

  private:
    enum class HandshakePoll { Connected, SendAgain, Cancelled };

    bool Handshake(LinkFamily family);
    HandshakePoll PollHandshake(LinkFamily family, Clock::Duration handshakeStart);
    std::optional<std::size_t> PollHeader(const HeaderLayout& layout, std::string_view expected,
                                          int tryNumber, bool& cancelled);
    Clock::Duration Since(Clock::Duration start) const { return clock_.Now() - start; }
    // A communication failure with its error number, or Cancel when the user cancelled; hides the transfer
    // window when asked (not after Cancel).
    LinkStatus CommunicationFailure(std::string_view error, bool hideWindow);

    SerialPort& port_;
    Clock& clock_;
    SessionUi& ui_;
    const bool replyDebug_;
    const int baudRate_;
    std::string reportedName_;
    std::vector<uint8_t> receiveBuffer_;
    std::string lastReply_;
};

}  // namespace veltro
