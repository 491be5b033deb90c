#pragma once

#include <string_view>

#include "core/link/identity/model_table.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/session_ui.h"
#include "core/model/instrument_data.h"

namespace veltro {

// The identity exchanges, one per link family, run after the handshake. Each fills `data` from an empty
// record: nothing of an instrument identified before may end up in the document of this one.

// Family A: "MWH\r" and numbered lines ("01." type code … "12." structure depth) up to the closing "SER"
// line. No connection when "SER" did not come (cancelled when the user cancelled); the edition key follows
// the hardware version in every case.
LinkStatus ReadTextIdentity(SerialLink& link, SessionUi& ui, TInstrumentData& data);

// Family E: the "MWH" block with the type code and the CR-separated texts. The older models of this
// family tell their hardware version separately, with "MHW", from firmware 1.1 on; `modelKey` names the
// session's model, and an empty key leaves the hardware version unasked (automatic identification, which
// does not know the model yet). The failure of the header or the block when they did not come.
LinkStatus ReadBinaryIdentity(SerialLink& link, std::string_view modelKey, TInstrumentData& data);

// Family C: a 362-byte block of fixed 40-byte texts after the acknowledge, shown in the transfer window
// as reading the instrument data. The failure of the acknowledge or the block when they did not come.
LinkStatus ReadBlockIdentity(SerialLink& link, SessionUi& ui, TInstrumentData& data);

// The identity exchange of the session's family for the model `modelKey`. The reported model name then
// tells the link which graph lines to follow. Failures are of the step `Identify`.
LinkStatus IdentifyInstrument(SerialLink& link, SessionUi& ui, LinkFamily family, std::string_view modelKey,
                              TInstrumentData& data);

}  // namespace veltro
