#pragma once

#include "core/link/download/r1/r1_download.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

struct R1SessionResult {
    // How the session ended: Ok, no data, cancelled, the link broken after data arrived, or why it did not
    // get to the data.
    LinkStatus Status;
    // The instrument was found to be the model: from here on whatever arrived makes the document, also
    // after Cancel or a broken link.
    bool MakesDocument = false;
    R1DownloadContent Content;
    // Records given up after their repeats ("msgCorruptedRecords_35").
    int GivenUp = 0;
};

// The download of an instrument of family A that sends its records one by one: the handshake, the text
// identity and the check that it is `model`, the count, the record loop with its repeats, time-outs and
// Cancel, and the names of the structure positions for the models that have them. The session is ended
// (`EndSession`) in every case.
R1SessionResult RunR1Session(SerialLink& link, SerialPort& port, Clock& clock, SessionUi& ui,
                             const ModelInfo& model);

}  // namespace veltro
