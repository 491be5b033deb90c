#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>

#include "core/base/code_page.h"
#include "core/model/instrument_data.h"

namespace veltro {

// How the conversion of a transfer log ended.
enum class TransferLogEnd {
    Complete,
    // The log ends inside a block, or a line of it is damaged: the file holds what was converted before.
    EndedEarly,
    // None of the block markers is in the file: it is no transfer log, and nothing was made.
    NotATransferLog,
};

// A transfer log converted into the temporary project file of the document it makes.
struct TransferLogConversion {
    TransferLogEnd End = TransferLogEnd::NotATransferLog;
    // The line where an early end was found: the damaged line, or the last line of a log that ends early.
    long long EndLine = 0;
    // The identification the log records, empty without one; the file's head keeps it.
    TInstrumentData Instrument;
    // The project file in the configured code page (the log's bytes as they are, the program's texts
    // encoded); empty for no transfer log.
    std::string FileBytes;
};

// The name a measurement of the log gets from its lines, nothing for the program's own name.
using MeasurementNamer = std::function<std::optional<std::string>(std::span<const std::string> lines)>;

// Converts a transfer log, the record a transfer tool keeps of a structure-first download, into the
// project file that download would have written: the identification (">>MWH<<"), the structure items
// (">>MST<<", five lines each, acknowledged by ">+<", ended by a line holding ">>>SER") and the
// measurements (">>MRA<<", a head line naming the item, lines up to ">-<", acknowledged by ">+<", ended by
// ">P---<"). The log is read once, as a stream.
//
// A block begins at its marker unless a later block has begun, so a log that lacks a block still gives
// the ones it has. Markers end blocks wherever they stand: an item or measurement they cut is dropped, and
// a ">+<" among an item's lines or before ">-<" closes that item with what it has, so a short item never
// takes the next one with it.
TransferLogConversion ConvertTransferLog(std::istream& log, const CodePageConverter& converter,
                                         const MeasurementNamer& name);

}  // namespace veltro
