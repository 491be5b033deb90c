#pragma once

#include <functional>

#include "core/link/download/download_outcome.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

struct R1SessionResult {
    DownloadOutcome Outcome = DownloadOutcome::NotStarted;
    R1DownloadContent Content;
    // Records given up after their repeats ("Recognised   " n "  corrupted measurements !").
    int GivenUp = 0;
};

// The download of an instrument of family A that sends its records one by one: the handshake, the text
// identity and the check that it is `model`, the count, the record loop with its repeats, time-outs and
// Cancel, and the names of the structure positions for the models that have them. `createDocument` is
// called once the instrument is known to be the right one, before any data is read; when it returns false
// (the temporary file cannot be created) "msgWriteError_35" is shown and the session ends. The session is
// ended (`EndSession`) in every case.
R1SessionResult RunR1Session(SerialLink& link, SerialPort& port, Clock& clock, SessionUi& ui,
                             const ModelInfo& model, const std::function<bool()>& createDocument);

}  // namespace veltro
