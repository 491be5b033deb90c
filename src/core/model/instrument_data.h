#pragma once

#include <string>

namespace veltro {

// The fourteen texts that identify an instrument, in their fixed order. The
// main window holds the record of the current session; each download copies
// it into its document, whose project file keeps it.
struct TInstrumentData {
    std::string RawIdentity;
    std::string TypeCode;
    std::string InstrName;
    std::string Model;
    std::string FwVersion;
    std::string HwVersion;
    std::string SerialNumber;
    std::string FirmData;  // may hold several lines (CR between them)
    std::string UserData;  // may hold several lines (CR between them)
    std::string InfoLine06;
    std::string EditionKey;
    std::string DocVersion;
    std::string CalDate;
    std::string StructureDepth;
};

}  // namespace veltro
