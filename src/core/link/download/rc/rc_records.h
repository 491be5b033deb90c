#pragma once

// The stored measurements of the machine tester LM947: fixed records of 21 bytes, read one after the other,
// and the temporary project file they become.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/code_page.h"
#include "core/model/instrument_data.h"
#include "core/results/binary/binary_record_reader.h"

namespace veltro {

// The size of one stored measurement.
inline constexpr std::size_t kRcRecordSize = 21;

// One stored measurement as the download keeps it.
struct RcRecord {
    int ObjectNumber = 0;    // the machine the measurement belongs to
    std::string Date;        // "DD.MM.YYYY"
    std::string Time;        // "HH:MM:SS"
    ConvertedRecord Result;  // "F;301;…" to "F;305;…" and the name of the kind
};

// Reads one 21-byte record:
//
//   byte  0       object (machine) number
//   byte  1       kind of measurement, 1 to 5 (codes 301 to 305)
//   bytes 2-4     date: day, month, year after 2000, binary
//   byte  5       test settings      (read by the machine-tester conversion)
//   byte  6       limit              (read by the machine-tester conversion)
//   bytes 7-15    three BCD values   (read by the machine-tester conversion)
//   bytes 16-18   time: hour, minute, second, binary
//   bytes 19-20   not used
//
// nullopt for a block that does not convert: a kind outside 1 to 5 (an empty memory slot reads as 0xFF)
// or a block shorter than a record.
std::optional<RcRecord> ReadRcRecord(std::span<const uint8_t> block);

// Everything the temporary project file of a machine-tester download is made of.
struct RcDownloadContent {
    TInstrumentData Instrument;
    std::vector<RcRecord> Records;
};

// The temporary project file, lines ended by CR LF: the header sections, "$StructureItems%", an item
// block per machine ("labMachine_15" + its number, type 1) and one per measurement under its machine
// (its name, type 23, the date line and the result record). The texts, the program's own all of them,
// are encoded with `converter`.
std::string WriteRcDownloadFile(const RcDownloadContent& content, const CodePageConverter& converter);

}  // namespace veltro
