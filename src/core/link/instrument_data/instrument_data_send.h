#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/link/identity/model_table.h"
#include "core/link/instrument_data/instrument_writes.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

// What a Send writes, in this order: the clock, in the factory's service mode the serial number and the
// firm data, the user data, in the calibration service mode the calibration date. Texts are in the
// instrument's code page, lines separated by CR. A write left empty is not sent.
struct InstrumentDataWrites {
    bool Clock = true;
    std::optional<std::string> SerialNumber;
    std::optional<std::string> FirmData;
    std::optional<std::string> UserData;
    bool CalibrationDate = false;
};

// How a Send ended.
struct InstrumentDataSendResult {
    enum class Kind {
        Sent,
        // The port or the handshake failed: `Status` says why.
        NotConnected,
        // The identity did not come, or names another model: nothing was written.
        NotThisModel,
        // A model whose instruments take no writes: nothing was sent.
        NotWritable,
        // A family E model: nothing was sent.
        BinaryModel,
        // A write the instrument did not answer, or refused with `RefusalCode`; the writes after it were
        // left out.
        WriteFailed,
        // The serial number is to be written but the guard value is not configured: nothing was sent.
        NoGuard,
    };
    Kind Result = Kind::Sent;
    LinkStatus Status;
    std::string RefusalCode;
    // The writes the instrument accepted, by their commands.
    std::vector<std::string> Accepted;
};

// Whether the identity's reported model is the model `model`, as far as its writes go: the names the model
// reports, and the slow-storing variants of the models that have one.
bool IdentityMatchesModel(const ModelInfo& model, std::string_view reportedModel);

// Connects to the family A instrument of `model`, reads its identity and, when it is that model, writes
// `writes` in order until one fails; then ends the session. `guard` is the value the instruments mix into
// the serial number's check value (from the settings; never shown).
InstrumentDataSendResult SendInstrumentData(SerialLink& link, SessionUi& ui, const ModelInfo* model,
                                            const InstrumentDataWrites& writes, const LocalClock& localTime,
                                            std::optional<uint16_t> guard);

// What the user is told, one text per box, in order; nothing after a successful Send. The refusal box
// ("Error: #" and the code) is a plain box: it comes first, as its own text.
std::vector<std::string> InstrumentDataSendMessages(const InstrumentDataSendResult& result);

}  // namespace veltro
