#include "core/link/ports/port_probe.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/link/wire/link_commands.h"

namespace veltro {
namespace {

// Cancel is looked at this often while the search waits, so it ends the search at once for the user.
constexpr Clock::Duration kCancelPoll = Milliseconds(20);
// Each request is answered within this window; a busy notice ("%") opens a new one.
constexpr Clock::Duration kReplyWindow = LinkUnits(0.7);
// A family E instrument that answered is given this time before its identity is asked.
constexpr Clock::Duration kFamilyESettle = Milliseconds(200);

// How much of each family's answer to its handshake request is awaited in the buffer (family A answers
// with lines).
struct ProbeWay {
    LinkFamily Family;
    std::size_t ReplyBytes;
};

constexpr ProbeWay kProbeWays[] = {
    {LinkFamily::A, 0},
    {LinkFamily::E, 5},
    {LinkFamily::C, 1},
};

const ProbeWay& WayOf(LinkFamily family) {
    return *std::ranges::find(kProbeWays, family, &ProbeWay::Family);
}

bool IsAnswer(LinkFamily family, std::string_view reply) {
    if (family == LinkFamily::C)
        return reply.starts_with('E');
    return reply.starts_with("SER") && reply.size() >= 3;
}

Clock::Duration Remaining(const Clock& clock, Clock::Duration deadline) {
    return std::max(Clock::Duration{0}, deadline - clock.Now());
}

// Family A: reply lines until an answer, the end of the window or a line that does not come.
ProbeEnd AwaitLine(SerialLink& link, SessionUi& ui, Clock::Duration deadline) {
    Clock& clock = link.Time();
    Clock::Duration windowStart = clock.Now();
    while (clock.Now() - windowStart < kReplyWindow && clock.Now() < deadline) {
        const double limitUnits = std::min(
            kReplyLineUnits, static_cast<double>(Remaining(clock, deadline).count()) / LinkUnits(1).count());
        const ReplyLine line = link.ReadReplyLine(limitUnits);
        if (ui.CancelRequested())
            return ProbeEnd::Cancelled;
        if (!line.Complete)
            return ProbeEnd::Silent;
        if (line.Text.starts_with('%')) {
            windowStart = clock.Now();
            continue;
        }
        if (IsAnswer(LinkFamily::A, line.Text))
            return ProbeEnd::Answered;
    }
    return ProbeEnd::Silent;
}

// Families E and C: what is buffered, once enough of it has come.
ProbeEnd AwaitBytes(SerialLink& link, SessionUi& ui, const ProbeWay& way, Clock::Duration deadline) {
    Clock& clock = link.Time();
    SerialPort& port = link.Port();
    const Clock::Duration windowStart = clock.Now();
    while (clock.Now() - windowStart < kReplyWindow && clock.Now() < deadline) {
        if (ui.CancelRequested())
            return ProbeEnd::Cancelled;
        if (port.BufferedCount() >= way.ReplyBytes) {
            const std::vector<uint8_t> reply = port.ReadAll();
            if (IsAnswer(way.Family,
                         std::string_view(reinterpret_cast<const char*>(reply.data()), reply.size())))
                return ProbeEnd::Answered;
        }
        ui.ProcessMessages();
    }
    return ProbeEnd::Silent;
}

}  // namespace

bool CancellableWait(Clock& clock, SessionUi& ui, Clock::Duration duration) {
    const Clock::Duration end = clock.Now() + duration;
    while (clock.Now() < end) {
        if (ui.CancelRequested())
            return true;
        ui.ProcessMessages();
        clock.Sleep(std::min(kCancelPoll, end - clock.Now()));
    }
    return ui.CancelRequested();
}

ProbeEnd ProbeFamily(SerialLink& link, SessionUi& ui, LinkFamily family) {
    const ProbeWay& way = WayOf(family);
    Clock& clock = link.Time();
    const Clock::Duration deadline = clock.Now() + kProbeLimit;
    link.Port().PurgeInputOutput();
    while (clock.Now() < deadline) {
        link.Port().PurgeInputOutput();
        link.Send(HandshakeRequest(family));
        if (ui.CancelRequested())
            return ProbeEnd::Cancelled;
        const ProbeEnd end =
            family == LinkFamily::A ? AwaitLine(link, ui, deadline) : AwaitBytes(link, ui, way, deadline);
        if (end == ProbeEnd::Answered && family == LinkFamily::E &&
            CancellableWait(clock, ui, kFamilyESettle))
            return ProbeEnd::Cancelled;
        if (end != ProbeEnd::Silent)
            return end;
    }
    return ProbeEnd::Silent;
}

}  // namespace veltro
