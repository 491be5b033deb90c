#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/instrument_data.h"
#include "core/model/item_tree.h"
#include "core/model/report_header.h"

namespace veltro {

// Everything a project file holds: the identification of the instrument the
// project came from, the report header, and the structure tree with its
// display lines, result records and curve texts.
struct ProjectData {
    // The version the file was read with; files are always written as 25.
    int32_t Version = 25;
    // The code page named by the file's "CodePage" line; 0 when it has none.
    int FileCodePage = 0;
    TInstrumentData Instrument;
    ReportHeader Header;
    InstrumentIdentity Identity;
    // Absent when the file has no "$StructureItems%" section.
    std::optional<ItemTree> Tree;
    // The file carried certificate value lines, which are not written again.
    bool HasCertificateLines = false;
    // A result record of a function the program does not know was read.
    bool UnknownFunction = false;
};

inline constexpr int32_t kWrittenVersion = 25;

}  // namespace veltro
