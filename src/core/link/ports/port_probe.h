#pragma once

#include "core/link/identity/model_table.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

enum class ProbeEnd { Answered, Silent, Cancelled };

// The time a probe asks one port at one rate before it gives up (2.16 s).
inline constexpr Clock::Duration kProbeLimit = LinkUnits(2.5);

// Waits `duration` in short steps, handling the windows' events; ends early on Cancel. True when the user
// cancelled.
bool CancellableWait(Clock& clock, SessionUi& ui, Clock::Duration duration);

// Asks the instrument on the open port, in the way of `family`, whether it is there, again and again until
// it answers or the probe's time is over; no wait goes past that time. The port stays open.
ProbeEnd ProbeFamily(SerialLink& link, SessionUi& ui, LinkFamily family);

}  // namespace veltro
