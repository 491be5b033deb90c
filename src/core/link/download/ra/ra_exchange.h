#pragma once

#include <cstdint>

#include "core/link/wire/serial_link.h"
#include "core/link/wire/session_ui.h"
#include "core/structure/download_file_writer.h"

namespace veltro {

// What the steps of a structure-first download work with.
struct RaExchange {
    SerialLink& Link;
    SessionUi& Ui;
    uint8_t ProtocolLevel = 0;
    // The temporary project file as it grows: one item block after the other as the items arrive.
    DownloadFileWriter& File;
};

// How a step of many items (the structure, the measurements) ended: complete, stopped by the user's Cancel
// (also while a reply was arriving: the wait for it ends at once), or broken off by a reply that did not
// come.
enum class RaStepEnd { Complete, Cancelled, Failed };

// The structure items ("MST"), `count` of them announced, each written as its item block and acknowledged.
// A "SER" line in place of an item ends the structure; a status code after it other than "0" means the
// instrument could not send all of it, which the user is told while the items read so far are kept.
// Cancel answers the item with "-\r" and stops; the session then keeps nothing.
RaStepEnd FetchRaStructure(RaExchange& exchange, int count);

// The count of measurements ("MNU") and the measurements ("MPR", "MRA"), each written under the structure
// item its head line names. Cancel answers the measurement with "-\r", tells the user that the download is
// not complete and keeps the measurements that arrived complete. A count that is no number is reported here.
RaStepEnd FetchRaResults(RaExchange& exchange);

}  // namespace veltro
