#pragma once

#include <string>

#include "core/base/code_page.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/session_ui.h"
#include "core/model/instrument_data.h"

namespace veltro {

// What a download variant hands to the download command: how it ended, the temporary project file it
// wrote (the header sections, "$StructureItems%" and the item blocks, lines ended by CR LF, the program's
// own texts encoded with the converter it was given, the instrument's bytes as they came, every value kept
// on its line; empty when what arrived makes no document), and the session's identity.
struct VariantDownload {
    LinkStatus Status;
    std::string FileBytes;
    TInstrumentData Instrument;
};

// The family A instruments that send their structure first and then their results (RA).
VariantDownload RunRaSession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter);

// The family E instruments that send binary records: installation testers (RE) and high-voltage testers
// with recorded graphs (RG), chosen by `model.Session`.
VariantDownload RunBinarySession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                 const CodePageConverter& converter);

// The family C machine tester with its fixed 21-byte records (RC).
VariantDownload RunRcSession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter);

}  // namespace veltro
