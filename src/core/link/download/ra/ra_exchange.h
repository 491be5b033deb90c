#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/code_page.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/session_ui.h"
#include "core/model/instrument_data.h"

namespace veltro {

// The temporary project file of a structure-first download as it grows: the head with the instrument's
// identity and "$StructureItems%", then one item block after the other as the items arrive. Every value
// stays on its line.
class RaDownloadFile {
  public:
    RaDownloadFile(const CodePageConverter& converter, const TInstrumentData& instrument);

    void Line(std::string_view bytes);
    // A value as the instrument sent it.
    void Bytes(std::string_view key, std::string_view bytes);
    // A text of the program (UTF-8), in the file's code page.
    void Text(std::string_view key, std::string_view text);
    void Number(std::string_view key, long long number);

    std::string Take() { return std::move(bytes_); }

  private:
    const CodePageConverter& converter_;
    std::string bytes_;
};

// What the steps of a structure-first download work with.
struct RaExchange {
    SerialLink& Link;
    SessionUi& Ui;
    uint8_t ProtocolLevel = 0;
    RaDownloadFile& File;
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
