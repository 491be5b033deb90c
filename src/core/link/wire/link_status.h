#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/link/wire/session_ui.h"

namespace veltro {

// Why an exchange with an instrument ended as it did.
enum class LinkReason {
    Ok,
    // The user pressed Cancel (the transfer window's button, Ctrl+C on the terminal).
    Cancelled,
    // The port cannot be opened; the detail is the system's reason, when it gave one.
    PortNotAvailable,
    // The session's port is closed (a reopening that failed): nothing was sent, and nothing more to tell.
    PortClosed,
    // No answer to the handshake, an identity that did not come, or no instrument answered Auto Find.
    NoConnection,
    // The instrument answered, but it is not the model the session is for.
    WrongInstrument,
    // Auto Find got an answer, but no model the program downloads reports that name; the detail is the name.
    NoModelMatched,
    // A reply header, a block or an end-of-file block did not come; the detail is the error number.
    CommunicationFailure,
    // A count reply that is no number.
    DataCorrupt,
    // The instrument holds no measurements, or (structure first) no structure items.
    NoData,
    NoStructure,
    // The link broke off after data had arrived: what arrived is kept.
    LinkBroken,
    // Fewer records than announced arrived: what arrived is kept.
    Incomplete,
};

// Where in a session it happened.
enum class LinkStep {
    None,
    OpenPort,
    Connect,
    AutoFind,
    Identify,
    Count,
    Structure,
    Records,
    Names,
};

// How a link primitive or a whole session ended: the reason, the step, and what the reason needs to be told
// (the system's reason, an error number, a reported name). A session that goes on after a failure and shows
// more (a partial download that says so), tells the user in its course; the status it ends with then says
// so with `Told`, and nothing is left to show for it.
struct LinkStatus {
    LinkReason Reason = LinkReason::Ok;
    LinkStep Step = LinkStep::None;
    std::string Detail;
    bool Told = false;

    bool Ok() const { return Reason == LinkReason::Ok; }
    bool Cancelled() const { return Reason == LinkReason::Cancelled; }
    // Not the end a session is for, and not the user's own choice: the trace of such a session is kept for
    // the service. An instrument without stored data ended as it should.
    bool Failed() const;
    // The status with the session's `step` where it names none yet: the primitives do not know the step
    // they serve.
    LinkStatus In(LinkStep step) const {
        LinkStatus status = *this;
        if (status.Step == LinkStep::None)
            status.Step = step;
        return status;
    }

    friend bool operator==(const LinkStatus&, const LinkStatus&) = default;
};

inline LinkStatus LinkFailure(LinkReason reason, LinkStep step, std::string detail = {}) {
    return {reason, step, std::move(detail), false};
}

// What the user is told about `status`: one text per message box, in order, from the language texts.
// Nothing for success, for Cancel (the user knows) and for a status already told.
std::vector<std::string> LinkStatusMessages(const LinkStatus& status);

// The status on one line, for the command line: its messages with their line breaks as spaces; for Cancel
// that the transfer was cancelled. Empty for success and for a status already told.
std::string LinkStatusLine(const LinkStatus& status);

// Shows the messages of `status` now, in the session's course, and returns it marked as told.
LinkStatus TellLinkStatus(SessionUi& ui, LinkStatus status);

// A language text with its "%1" replaced by `value` (a number of records, a reported name): the word order
// around it is the language's.
std::string TextWithValue(std::string text, std::string_view value);

// What a primitive that reads something returns: its value when the status is Ok.
template <typename T>
struct LinkResult {
    LinkStatus Status;
    T Value{};

    bool Ok() const { return Status.Ok(); }
};

}  // namespace veltro
