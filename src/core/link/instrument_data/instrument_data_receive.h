#pragma once

#include <optional>
#include <string>

#include "core/link/identity/identification.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"
#include "core/model/instrument_data.h"

namespace veltro {

// How a Receive ended.
struct InstrumentDataReceiveResult {
    // Ok when the display is to be filled from the record: also for a model with no exchange. Otherwise
    // why not (the port, the handshake, the identity); the display then stays cleared.
    LinkStatus Status;
    // The model the Receive was for, with what automatic identification found for the caller to apply.
    CurrentModel Model;
};

// Receive: empties the fields the window shows, then reads the identity of the instrument of the checked
// model (with Auto Find, of the model automatic identification finds) into `data`. A family E model's
// hardware version is asked as its downloads ask it. A model of no family exchanges nothing.
InstrumentDataReceiveResult ReceiveInstrumentData(SerialLink& link, SessionUi& ui,
                                                  std::string_view checkedKey, TInstrumentData& data);

}  // namespace veltro
