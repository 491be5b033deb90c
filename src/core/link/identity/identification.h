#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/link/identity/model_table.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"
#include "core/model/instrument_data.h"

namespace veltro {

// The identified instrument is the model a session downloads: its type code is one the model's session
// kind accepts (structure first: "50"; record by record: the codes of those instruments; the binary and the
// machine-tester sessions check none), and its reported name is one of the model's where the model lists
// names (the machine tester's identity carries none, so its row lists none). A model that nothing
// downloads is no session's instrument. The sessions check this before they read any data.
bool InstrumentIsModel(const TInstrumentData& data, const ModelInfo& model);

// The identity exchange of `model`'s family and the check that the instrument is `model`. A header or block
// that did not come is told at once; the session then ends with no connection, as it does when the
// identity did not come. Wrong instrument when the check fails.
LinkStatus IdentifySessionModel(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                TInstrumentData& data);

// The first row of `table` whose instruments speak `family` and report `name`; nullptr when none does.
const ModelInfo* ModelReportingName(std::span<const ModelInfo> table, LinkFamily family,
                                    std::string_view name);
// The row of `table` that automatic identification gives an instrument of `family` reporting `name`: the
// row reporting it, unless the row leaves that name to the user's choice.
const ModelInfo* ModelFoundAutomatically(std::span<const ModelInfo> table, LinkFamily family,
                                         std::string_view name);

// What automatic identification found. The caller applies it: it checks the model's menu entry without
// storing the choice, sets the protocol level and disables the instrument-data window's send button.
struct AutoIdentifyResult {
    // Ok with a key; else why no model was found: the port, no answer (no connection), an identity that
    // did not come, Cancel, or a reported name that is in no row (no model matched, with the name).
    LinkStatus Status;
    // Empty when no instrument answered or its model name is in no row.
    std::string Key;
    uint8_t ProtocolLevel = 0;
    // False for a model without a menu entry ("KA77"): only its level is set.
    bool CheckMenuEntry = false;
    bool DisableInstrumentDataSend = false;
};

// Asks the instrument on the port who it is, within 4.32 s, as a family A and as a family E instrument in
// turn, and reads its identity into `data`. Ends the session of the family that answered.
AutoIdentifyResult AutoIdentify(SerialPort& port, Clock& clock, SessionUi& ui, SerialLink& link,
                                TInstrumentData& data);

// The model a session is for: the checked entry of the Model menu, or with Auto Find the model that
// automatic identification found, with what the caller is to apply (`Identified`).
struct CurrentModel {
    std::string Key;
    std::optional<AutoIdentifyResult> Identified;
};
CurrentModel CurrentModelKey(std::string_view checkedKey, SerialPort& port, Clock& clock, SessionUi& ui,
                             SerialLink& link, TInstrumentData& data);

}  // namespace veltro
